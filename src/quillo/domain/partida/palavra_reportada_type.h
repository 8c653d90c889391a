#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

/// Why a word is reported, as the report screen asks it.
NAMED_ENUM(PalavraReportadaType, Unknown = 0, Valido, Invalido, Ofensivo, Duplicado);
/// The reasons that the server knows for every mode but consensus.
NAMED_ENUM(PalavraReportadaClassicType, Unknown = 0, Valido, Invalido, Ofensivo);
NAMED_ENUM(PalavraReportadaConsensusType, Unknown = 0, Incorreto, Ofensivo, Semelhante);

/// A reason that the mode does not have gives Unknown.
namespace PalavraReportadaTypeExtensions {

PalavraReportadaClassicType ToClassicReportType(PalavraReportadaType type);
PalavraReportadaConsensusType ToConsensusReportType(PalavraReportadaType type);

}  // namespace PalavraReportadaTypeExtensions

}  // namespace Velkor::Quillo::Domain
