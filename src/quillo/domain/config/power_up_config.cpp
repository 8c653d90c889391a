#include "quillo/domain/config/power_up_config.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

PowerUp::PowerUp(Ref<Domain::Custo> custo, PowerupType tipo)
    : Custo(NotNull(custo, "custo")), Tipo(Known(tipo, "tipo")) {}

}  // namespace Velkor::Quillo::Domain
