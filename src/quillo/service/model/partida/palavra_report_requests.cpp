/*
 * Lists the fields of two word report requests, which differ only in holding Palavra or Valores.
 */
#include "quillo/service/model/partida/palavra_report_requests.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(PalavraSecretaReportRequest, (), Palavra, Tipo, Categoria);
FIELD_TABLE(PalavraConsensusReportRequest, (), Valores, Tipo, Categoria);

}  // namespace Velkor::Quillo::Service::Model::Request
