/*
 * Holds what a report about words sends, either a single word or a list, together with a category
 * and a type taken from an enum of its own.
 */
#pragma once

#include <string>

#include "base/guid.h"
#include "quillo/domain/partida/palavra_reportada_type.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Request {

// The type comes from the Classic enum, whatever the struct's name suggests.
struct PalavraSecretaReportRequest : IDataModel {
    REFLECTED(PalavraSecretaReportRequest);
    PalavraSecretaReportRequest() = default;
    PalavraSecretaReportRequest(std::string palavra, Domain::PalavraReportadaClassicType tipo, Guid categoria)
        : Palavra(std::move(palavra)), Tipo(tipo), Categoria(categoria) {}

    std::string Palavra;
    // The braces give a default-constructed request the enum's zero value instead of an
    // indeterminate one.
    Domain::PalavraReportadaClassicType Tipo{};
    Guid Categoria;
};

struct PalavraConsensusReportRequest : IDataModel {
    REFLECTED(PalavraConsensusReportRequest);
    PalavraConsensusReportRequest() = default;
    PalavraConsensusReportRequest(std::vector<std::string> valores, Domain::PalavraReportadaConsensusType tipo,
                                  Guid categoria)
        : Valores(std::move(valores)), Tipo(tipo), Categoria(categoria) {}

    std::vector<std::string> Valores;
    Domain::PalavraReportadaConsensusType Tipo{};
    Guid Categoria;
};

}  // namespace Velkor::Quillo::Service::Model::Request
