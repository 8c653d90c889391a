/*
 * Fills one ladder's card in the events tab and the progress bar on it. LadderItemController::Init
 * takes the ladder's summary and hands its parts to the widgets: text, clock, picture, bar, lock,
 * sparkles and notification. The bar makes one numbered mark per step and fills up to the rounds
 * already won. A tap travels through the unlockable feature card, which holds the action that
 * enters the ladder. The picture's load event leads back to the card until OnDestroy unsubscribes.
 */
#include "quillo/controller/events_hall/ladder_item_controller.h"

#include "base/field_table.h"
#include "quillo/controller/game_mode/unlockable_feature_card_controller.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/view/events_hall/events_hall_card_views.h"
#include "quillo/view/widgets/show_in_sequence_view.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(LadderStepController, (Component), StepNumber_);

Handle<LadderStepController> LadderStepController::Init(int stepNumber) {
    StepNumber_->SetNumber(stepNumber);
    return this;
}

FIELD_TABLE(LadderCardProgressBarController, (Component), StepsHolder_, StepController_, ProgressBarView_);

Handle<LadderCardProgressBarController> LadderCardProgressBarController::Init(const Ref<Domain::LadderResumo>& ladder) {
    InstantiateSteps(*ladder);
    // The bar counts rounds, not steps: 4 steps of 5 rounds make it 20 long, the same unit that
    // FilledRounds returns.
    ProgressBarView_->Setup(ladder->TotalSteps * ladder->TotalRodadas);
    ProgressBarView_->SetFillBar(FilledRounds(*ladder));
    return this;
}

void LadderCardProgressBarController::InstantiateSteps(const Domain::BaseLadder& ladder) {
    // Steps are numbered from 1, and a ladder without steps gets no marks. Marks are added and
    // none removed, so a second Init on the same bar would add a second set.
    for (int stepNumber = 1; stepNumber <= ladder.TotalSteps; ++stepNumber) {
        Instantiate(StepController_, StepsHolder_)->Init(stepNumber);
    }
}

int LadderCardProgressBarController::FilledRounds(const Domain::LadderResumo& ladder) {
    // Both Numero and RodadaAtual count from 1, hence the two subtractions. With 5 rounds per
    // step, step 3 at round 2 gives 2 + 5 * 2 - 1 = 11, and step 1 at round 1 gives 0. CurrentStep
    // must not be null.
    const Domain::StepResumo& step = *ladder.CurrentStep;
    return step.RodadaAtual + ladder.TotalRodadas * (step.Numero - 1) - 1;
}

FIELD_TABLE(LadderItemController, (Component), ChallengerIcon_, TittleText_, BodyText_, DurationController_,
            ShowInSequenceView_, ProgressBarController_, NotificationController_, NewCardView_,
            UnlockableFeatureCardController_);

Handle<LadderItemController> LadderItemController::Init(const Ref<Domain::LadderResumo>& ladderResumo,
                                                        Action<Ref<Domain::LadderResumo>> enterLadder,
                                                        Action<> refreshScreen, int index,
                                                        const Handle<Engine::IAudioManager>& audioManager,
                                                        const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                        const Ref<Domain::PlayerLocal>& playerLocal,
                                                        const Ref<Domain::Feature>& ladderFeature) {
    LadderResumo_ = ladderResumo;
    TittleText_->SetText(ladderResumo->Titulo);
    BodyText_->SetTextKey(ladderResumo->Completa ? TextKey::ladder_restart_challenge : TextKey::ladder_start_challenge);
    DurationController_->Init(ladderResumo->TempoRestante(), /*usesPrefix=*/false, std::move(refreshScreen));

    // A locked card's look is drawn over the picture, so it is drawn again once the picture is in.
    ChallengerIcon_->OnImageLoaded.Add(Bind(this, &LadderItemController::RedrawLock));
    // The load starts only after the handler is added, so a picture that arrives at once still
    // gets the lock redrawn.
    ChallengerIcon_->Setup()->Init(ladderResumo->CurrentStep->Challenger->AvatarFull,
                                   Bind(imageFetcherService, &Service::IImageFetcherService::FetchLadderThumb),
                                   /*minTimeInScreen=*/0, /*selfDestruct=*/true);
    ProgressBarController_->Init(ladderResumo);

    // The feature card takes an action without arguments, so the ladder is captured here and
    // passed on at the tap.
    const auto enter = [enterLadder = std::move(enterLadder), ladderResumo] { enterLadder(ladderResumo); };
    UnlockableFeatureCardController_->Init(playerLocal, audioManager, ladderFeature, index, Bind(this, enter));
    ShowInSequenceView_->Setup(index, Bind(this, [audioManager] { audioManager->PlayNextCardEntrySfx(); }));

    // A locked ladder gets neither sparkles nor a notification, even when its summary asks for
    // one. The lock is read once, so a later unlock shows in these two only after another Init.
    const bool unlocked = ladderFeature->IsUnlocked(playerLocal);
    NewCardView_->NewCardSparkles(unlocked && !ladderResumo->Iniciada);
    NotificationController_->Setup(unlocked && ladderResumo->ShouldShowNotification ? 1 : 0);
    return this;
}

void LadderItemController::RedrawLock() {
    UnlockableFeatureCardController_->UpdateView();
}

void LadderItemController::OnDestroy() {
    // The icon can be gone before the card, so its handle is tested first.
    if (ChallengerIcon_) ChallengerIcon_->OnImageLoaded.Remove(Bind(this, &LadderItemController::RedrawLock));
}

}  // namespace Velkor::Quillo::Controller
