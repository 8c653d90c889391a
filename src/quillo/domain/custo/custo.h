#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

NAMED_ENUM(CustoType, Unknown = 0, Free, Coins, Gems, Ad);

/// What one action charges. A configured cost is a single object that every screen reads, so a tutorial that makes it
/// free does so for all of them until it is reset.
class Custo {
public:
    Custo() = default;
    Custo(CustoType tipo, int valor);

    CustoType Tipo() const { return IsFree ? CustoType::Free : TipoOriginal; }
    int Valor() const { return IsFree ? 0 : ValorOriginal; }
    void MakeFree() { IsFree = true; }
    void Reset() { IsFree = false; }

    CustoType TipoOriginal = CustoType::Unknown;
    int ValorOriginal = 1;
    bool IsFree = false;
};

using ICusto = Custo;

}  // namespace Velkor::Quillo::Domain
