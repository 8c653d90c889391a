/*
 * Numbers the power-ups upward from Unknown at 0, so a value inserted midway would shift those
 * after it.
 */
#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

NAMED_ENUM(PowerupType, Unknown = 0, SortearTodasCategorias, SortearCategoria, GirarRoleta, Dica, RevelarResposta,
           MarathonSkip, MarathonContinue, OrdenarPalavras, PowerupConsensusHint, PowerupConsensusSize,
           SortearCategoriaPalavraSecreta, DicaPalavraSecreta, DicaMarathon);

}  // namespace Velkor::Quillo::Domain
