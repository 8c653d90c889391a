#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

/// Why a player is reported.
NAMED_ENUM(ReportReason, Unknown = 0, LinguajarOfensivo, Assedio, DiscursoDeOdio, NomeInapropriado, Outro);

}  // namespace Velkor::Quillo::Domain
