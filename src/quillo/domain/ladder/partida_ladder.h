#pragma once

#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/partida/partida.h"

namespace Velkor::Quillo::Domain {

class Ladder;
class PremiacaoRecebida;

/// A classic round played against a ladder's challenger.
class PartidaLadder : public Partida {
public:
    /// Takes over a match that was read as a classic one.
    PartidaLadder(const Partida& partida, Ref<Domain::Ladder> ladder, int numeroRodada,
                  Ref<Domain::PremiacaoRecebida> premiacaoRecebida, DespesaType despesa);

    Domain::GameMode GameMode() const override { return Domain::GameMode::Ladder; }
    bool ShouldShowReward() const override { return true; }

    Ref<Domain::Ladder> Ladder;
    int NumeroRodada;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    DespesaType Despesa;  ///< What the attempt was paid with.
};
using IPartidaLadder = PartidaLadder;

/// What the ladder's screen is told of the round that was just played.
class LadderRoundInfo {
public:
    explicit LadderRoundInfo(const Ref<PartidaLadder>& partida);

    Ref<PartidaLadder> Partida;
    bool RedeemPrizes;  ///< The player won the round.
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
};
using ILadderRoundInfo = LadderRoundInfo;

}  // namespace Velkor::Quillo::Domain
