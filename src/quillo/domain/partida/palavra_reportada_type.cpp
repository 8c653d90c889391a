/*
 * Translates the reason chosen for reporting a word into the separate sets of the classic and
 * consensus modes.
 */
#include "quillo/domain/partida/palavra_reportada_type.h"

namespace Velkor::Quillo::Domain::PalavraReportadaTypeExtensions {

PalavraReportadaClassicType ToClassicReportType(PalavraReportadaType type) {
    switch (type) {
        case PalavraReportadaType::Valido:
            return PalavraReportadaClassicType::Valido;
        case PalavraReportadaType::Invalido:
            return PalavraReportadaClassicType::Invalido;
        case PalavraReportadaType::Ofensivo:
            return PalavraReportadaClassicType::Ofensivo;
        // Duplicado ends here, having no classic counterpart, as does Unknown.
        default:
            return PalavraReportadaClassicType::Unknown;
    }
}

PalavraReportadaConsensusType ToConsensusReportType(PalavraReportadaType type) {
    switch (type) {
        case PalavraReportadaType::Invalido:
            // The sets number their reasons differently, so a cast would not do: Invalido is 2 and
            // Incorreto is 1, Duplicado is 4 and Semelhante is 3.
            return PalavraReportadaConsensusType::Incorreto;
        case PalavraReportadaType::Ofensivo:
            return PalavraReportadaConsensusType::Ofensivo;
        case PalavraReportadaType::Duplicado:
            return PalavraReportadaConsensusType::Semelhante;
        // Valido has no consensus counterpart.
        default:
            return PalavraReportadaConsensusType::Unknown;
    }
}

}  // namespace Velkor::Quillo::Domain::PalavraReportadaTypeExtensions
