#pragma once

#include "base/ref.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/gameplay/powerup_type.h"

namespace Velkor::Quillo::Domain {

/// A help that the player can buy.
class PowerUp : public virtual Object {
public:
    PowerUp(Ref<Domain::Custo> custo, PowerupType tipo);

    Ref<Domain::Custo> Custo;
    PowerupType Tipo;
};

/// The secret word's letter reveal, which gets dearer with each paid use.
class PowerUpLetterRevealConfig : public PowerUp {
public:
    PowerUpLetterRevealConfig(Ref<Domain::Custo> custo, int custoAdicional, PowerupType tipo)
        : PowerUp(std::move(custo), tipo), CustoAdicional(custoAdicional) {}

    int CustoAdicional;
};

/// What each power-up costs. Every power-up is priced.
class PowerUpConfig {
public:
    /// Refuses a missing power-up, naming it. `dicaPalavraSecreta` is the one that orders words.
    PowerUpConfig(Ref<PowerUp> sortearTodasCategorias, Ref<PowerUp> sortearCategoria, Ref<PowerUp> girarRoleta,
                  Ref<PowerUp> dica, Ref<PowerUp> revelarResposta, Ref<PowerUp> dicaPalavraSecreta,
                  Ref<PowerUp> dicaConsensus, Ref<PowerUp> tamanhoResposta, Ref<PowerUp> sortearCategoriaPalavraSecreta,
                  Ref<PowerUp> dicaMarathon);

    Ref<PowerUp> SortearTodasCategorias;
    Ref<PowerUp> SortearCategoria;
    Ref<PowerUp> GirarRoleta;
    Ref<PowerUp> Dica;
    Ref<PowerUp> RevelarResposta;
    Ref<PowerUp> OrdenacaoPalavras;
    Ref<PowerUp> DicaConsensus;
    Ref<PowerUp> TamanhoResposta;
    Ref<PowerUp> SortearCategoriaPalavraSecreta;
    Ref<PowerUp> DicaMarathon;
};

using IPowerUp = PowerUp;
using IPowerUpLetterRevealConfig = PowerUpLetterRevealConfig;
using IPowerUpConfig = PowerUpConfig;

}  // namespace Velkor::Quillo::Domain
