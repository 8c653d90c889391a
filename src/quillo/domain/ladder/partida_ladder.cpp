/*
 * Turns a classic match into a ladder match and sums up its outcome for the ladder's screen.
 */
#include "quillo/domain/ladder/partida_ladder.h"

#include "quillo/domain/partida/rodada_resultado.h"

namespace Velkor::Quillo::Domain {

// The base part is copied from the given match, which remains a separate object.
PartidaLadder::PartidaLadder(const Partida& partida, Ref<Domain::Ladder> ladder, int numeroRodada,
                             Ref<Domain::PremiacaoRecebida> premiacaoRecebida, DespesaType despesa)
    : Partida(partida),
      Ladder(std::move(ladder)),
      NumeroRodada(numeroRodada),
      PremiacaoRecebida(std::move(premiacaoRecebida)),
      Despesa(despesa) {}

LadderRoundInfo::LadderRoundInfo(const Ref<PartidaLadder>& partida)
    : Partida(partida),
      RedeemPrizes(partida->RodadaResultado->JogadorGanhou()),
      PremiacaoRecebida(partida->PremiacaoRecebida),
      PlayerRefresh(partida->PlayerRefresh) {}

}  // namespace Velkor::Quillo::Domain
