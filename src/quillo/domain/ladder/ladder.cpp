/*
 * Builds ladders, their summaries and their announcements from checked values. Remaining time is
 * turned into a fixed end date at construction and worked out again on request. A full ladder also
 * scans its rounds once, in the constructor, to find where the player stands, and a later update
 * does not repeat that scan.
 */
#include "quillo/domain/ladder/ladder.h"

#include "quillo/domain/custo/custo.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

LadderIdentificavel::LadderIdentificavel(Guid playerLadderInstance, bool completa)
    : PlayerLadderInstance(playerLadderInstance), Completa(completa) {}

// The end is counted from the moment of construction: built at 12:00 with two hours left, the
// ladder ends at 14:00, and at 14:30 TempoRestante gives minus 30 minutes.
BaseLadder::BaseLadder(Guid id, Guid playerLadderInstance, bool completa, std::string titulo, int totalSteps,
                       int totalRodadas, TimeSpan tempoRestante, TimeSpan cooldown)
    : LadderIdentificavel(playerLadderInstance, completa),
      Id(id),
      Titulo(std::move(titulo)),
      TotalSteps(AtLeast(totalSteps, 1, "totalSteps")),
      TotalRodadas(AtLeast(totalRodadas, 1, "totalRodadas")),
      DataFim(DateTime::Now() + tempoRestante),
      Cooldown(New<ICooldown>(cooldown)) {}

TimeSpan BaseLadder::TempoRestante() const {
    return DataFim - DateTime::Now();
}

// The end date, the title and the totals stay as they were, and so does the progress through the
// rounds.
void BaseLadder::UpdateLadder(const Ref<BaseLadder>& ladder) {
    Completa = ladder->Completa;
    Cooldown = ladder->Cooldown;
}

Ladder::Ladder(Guid id, Guid playerLadderInstance, std::string titulo, int totalSteps, int totalRodadas,
               TimeSpan tempoRestante, std::vector<Ref<Step>> steps, Ref<Domain::Custo> custo, TimeSpan cooldown,
               bool completa)
    : BaseLadder(id, playerLadderInstance, completa, std::move(titulo), totalSteps, totalRodadas, tempoRestante,
                 cooldown),
      Steps(std::move(steps)),
      Custo(std::move(custo)) {
    // Needs Steps already filled, which the initializer list has done by now.
    LocatePlayer();
}

Ref<Custo> Ladder::GetCusto() const {
    // Custo itself is left alone, so the normal price applies again when an update brings a
    // cooldown that is still running.
    return Cooldown->Finished() ? New<Domain::Custo>(CustoType::Free, 0) : Custo;
}

// Relies on steps and rounds being in playing order, since later rounds overwrite what earlier
// ones set. After won, won, current, locked, RodadaAnterior is the second round, RodadaAtual the
// third and RodadaFinal false.
void Ladder::LocatePlayer() {
    for (const Ref<Step>& step : Steps) {
        for (const Ref<RodadaLadder>& rodada : step->Rodadas) {
            if (rodada->State == LadderRodadaStatus::Finalizado) {
                StepAtual = step;
                // Once all rounds are won, StepAtual is left on the last step and RodadaAtual
                // stays null.
                RodadaAnterior = rodada;
                RodadaFinal = true;
            } else if (rodada->State == LadderRodadaStatus::Atual) {
                // RodadaFinal is not touched here: after won, current with nothing locked behind,
                // it stays true, which marks the current round as the last.
                StepAtual = step;
                RodadaAtual = rodada;
            } else {
                RodadaFinal = false;
            }
        }
    }
}

LadderResumo::LadderResumo(Guid id, Guid playerLadderInstance, Ref<StepResumo> currentStep, bool completa,
                           std::string titulo, int totalSteps, int totalRodadas, TimeSpan tempoRestante,
                           TimeSpan cooldown, bool iniciada, bool shouldShowNotification)
    : BaseLadder(id, playerLadderInstance, completa, std::move(titulo), totalSteps, totalRodadas, tempoRestante,
                 cooldown),
      CurrentStep(NotNull(std::move(currentStep), "currentStep")),
      Iniciada(iniciada),
      ShouldShowNotification(shouldShowNotification) {}

void LadderResumo::UpdateLadder(const Ref<BaseLadder>& ladder) {
    // The base call must stay, as it copies the completion and the cooldown; CurrentStep and
    // Iniciada are not refreshed.
    BaseLadder::UpdateLadder(ladder);
    ShouldShowNotification = false;
}

LadderAgendada::LadderAgendada(Guid id, std::string title, std::string body, std::string imageUrl, TimeSpan cooldown)
    : Id(id),
      Title(NotBlank(std::move(title), "title")),
      Body(NotBlank(std::move(body), "body")),
      ImageUrl(NotBlank(std::move(imageUrl), "imageURL")),
      Cooldown(New<ICooldown>(cooldown)) {}

}  // namespace Velkor::Quillo::Domain
