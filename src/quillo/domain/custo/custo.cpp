/*
 * Builds a cost after checking its type and that its amount isn't negative.
 */
#include "quillo/domain/custo/custo.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

Custo::Custo(CustoType tipo, int valor)
    : TipoOriginal(Known(tipo, "tipo")), ValorOriginal(NotNegative(valor, "valor")) {}

}  // namespace Velkor::Quillo::Domain
