/*
 * Builds the steps of a ladder, their challengers and their rounds, checking values as they come
 * in. A step and its summary share the status and number checks of BaseStep. The checks run only
 * at construction, and the fields can be changed freely afterwards.
 */
#include "quillo/domain/ladder/step.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

ChallengerResumo::ChallengerResumo(Guid id, std::string avatarThumb, std::string avatarFull)
    : Id(id), AvatarThumb(std::move(avatarThumb)), AvatarFull(std::move(avatarFull)) {}

Challenger::Challenger(Guid id, std::string nome, std::string nomeCompleto, std::string descricao, int dificuldade,
                       std::string avatarThumb, std::string avatarFull)
    : ChallengerResumo(id, std::move(avatarThumb), std::move(avatarFull)),
      Nome(std::move(nome)),
      NomeCompleto(std::move(nomeCompleto)),
      Descricao(std::move(descricao)),
      Dificuldade(NotNegative(dificuldade, "dificuldade")) {}

// A round may be numbered 0, whereas a step's number starts at 1. Tipo is stored without a check.
RodadaLadder::RodadaLadder(int matchNumber, LadderRodadaStatus state, Ref<Domain::Premiacao> premiacao, RodadaType tipo)
    : Numero(NotNegative(matchNumber, "matchNumber")),
      State(Known(state, "state")),
      Premiacao(NotNull(std::move(premiacao), "premiacao")),
      Tipo(tipo) {}

BaseStep::BaseStep(LadderStepStatus status, int numero)
    : Status(Known(status, "status")), Numero(AtLeast(numero, 1, "numero")) {}

Step::Step(Ref<IChallenger> challenger, LadderStepStatus status, int numero, bool ultimoStep,
           std::vector<Ref<RodadaLadder>> rodadas)
    : BaseStep(status, numero),
      Challenger(NotNull(std::move(challenger), "challenger")),
      Rodadas(std::move(rodadas)),
      UltimoStep(ultimoStep) {
    // Tests the member, because the parameter has been moved from by now. A step without rounds
    // would give Ladder::LocatePlayer nothing to find in it.
    if (Rodadas.empty()) throw ArgumentNullError("rodadas");
}

// Carries just the number of the current round, so a card can be shown without loading the list of
// rounds.
StepResumo::StepResumo(Ref<ChallengerResumo> challenger, LadderStepStatus status, int numero, int rodadaAtual)
    : BaseStep(status, numero), Challenger(NotNull(std::move(challenger), "challenger")), RodadaAtual(rodadaAtual) {}

}  // namespace Velkor::Quillo::Domain
