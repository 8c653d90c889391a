/*
 * Passes a prize's kind and amount through the domain checks before they are stored.
 */
#include "quillo/domain/premio/premio.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

Premio::Premio(PremioType tipo, int quantidade)
    : Tipo(Known(tipo, "tipo")), Quantidade(NotNegative(quantidade, "quantidade")) {}

}  // namespace Velkor::Quillo::Domain
