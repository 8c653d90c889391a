#pragma once

#include "quillo/domain/liga/player_liga.h"

namespace Velkor::Quillo::Domain {

class PremiacaoRecebida;

/// Each value is the number of tiers that the player moves.
NAMED_ENUM(Transferencia, Indefinido = -2, Rebaixado = -1, Mantido = 0, Promovido = 1);

/// How a league's period ended for the player.
class LigaResultado {
public:
    LigaResultado() = default;
    LigaResultado(int posicao, Domain::Transferencia transferencia, Ref<Domain::PremiacaoRecebida> premiacao,
                  bool primeiraVezNaLiga, TierLiga tierAtual);

    bool TopRanking() const { return Posicao <= LastTopPosition; }

    int Posicao = 0;
    Domain::Transferencia Transferencia = Domain::Transferencia::Indefinido;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    bool PrimeiraVezNaLiga = false;
    TierLiga TierAtual = TierLiga::Unranked;  ///< After the transfer.
    TierLiga TierAnterior = TierLiga::Unranked;

private:
    static constexpr int LastTopPosition = 10;
};
using ILigaResultado = LigaResultado;

}  // namespace Velkor::Quillo::Domain
