/*
 * Checks and fills the entries of the match list and the suggested opponents, tells whether an
 * entry can be acted on, and uses up its nudge.
 */
#include "quillo/domain/partida/partida_resumo.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

PartidaPlayerResumo::PartidaPlayerResumo(Ref<Domain::PlayerResumo> playerResumo, int score)
    : PlayerResumo(NotNull(playerResumo, "playerResumo")), Score(NotNegative(score, "score")) {}

// The remaining time becomes a fixed date here, from which ExpiraEm counts down: 2 hours given at
// 10:00 store 12:00, and at 11:30 ExpiraEm answers 30 minutes.
PartidaResumo::PartidaResumo(Guid id, Domain::GameMode gameMode, Ref<PartidaPlayerResumo> player,
                             Ref<PartidaPlayerResumo> oponente, TimeSpan expiraEm, PartidaStatus status,
                             bool nudgeLiberado, Ref<ILanguage> language, int numeroRodadas)
    : PartidaIdentificavel(id, std::move(language)),
      GameMode(gameMode),
      Player(NotNull(player, "player")),
      Oponente(std::move(oponente)),
      Status(Known(status, "Status can't be Unknown")),
      NudgeLiberado(nudgeLiberado),
      NumeroRodadas(numeroRodadas),
      DataExpiracao(DateTime::Now() + expiraEm) {}

bool PartidaResumo::PodeAgir() const {
    // An allowed nudge is enough by itself, even while Status is Aguardando.
    return NudgeLiberado || Status == PartidaStatus::SeuTurno || Status == PartidaStatus::VerResultado;
}

void PartidaResumo::Cutucar() {
    if (!NudgeLiberado) throw InvalidOperationError("Nudge não está liberado");
    // A second call now throws, and PodeAgir depends on Status alone.
    NudgeLiberado = false;
}

Desafio::Desafio(Ref<PlayerResumo> player, Domain::TipoDesafio tipoDesafio)
    : Player(NotNull(player, "player")), TipoDesafio(Known(tipoDesafio, "TipoDesafio can't be Unknown")) {}

}  // namespace Velkor::Quillo::Domain
