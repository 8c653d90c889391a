/*
 * Builds three home cards that sit on a feature which may still be locked: the running ladder, the
 * marathon and the missions button. Each Init fills the card's own widgets, then passes the
 * feature, the tap action and the action for a locked card to the base Init, which runs last. The
 * two timed cards give their countdown a method to run at its end: the ladder card closes itself,
 * while the marathon card hides just the timer.
 */
#include "quillo/controller/home/cards/mode_card_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/view/home/home_mission_views.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Engine::IAudioManager;

// Init uses the listed fields without assigning them, so they must be set before it is called.
FIELD_TABLE(HomeLadderCardController, (UnlockableFeatureCardController), ChallengerIcon_, TittleText_,
            DurationController_);
FIELD_TABLE(HomeMarathonCardController, (UnlockableFeatureCardController), DurationController_);
FIELD_TABLE(MissionsButtonController, (UnlockableFeatureCardController), MissionsCircleNotification_,
            MissionsButtonCardView_, ShowMissions);

Handle<HomeLadderCardController> HomeLadderCardController::Init(
    const Ref<ILadderService>& ladderService, const Handle<IAudioManager>& audioManager,
    const Ref<PlayerLocal>& playerLocal, const Ref<Feature>& feature, Action<Ref<LadderResumo>> openLadder,
    const Ref<IImageFetcherService>& imageFetcherService, int index, Action<> onLockedClick) {
    const Ref<LadderResumo> ladder = ladderService->HomeCardLadderResumo();
    TittleText_->SetText(ladder->Titulo);
    DurationController_->Init(ladder->TempoRestante(), /*usesPrefix=*/false,
                              Bind(this, &HomeLadderCardController::CloseCard));
    // The listener is added before Setup starts the fetch, so an image that arrives at once still
    // reaches UpdateView.
    ChallengerIcon_->OnImageLoaded.Add(Bind(this, &HomeLadderCardController::UpdateView));
    ChallengerIcon_->Setup()->Init(ladder->CurrentStep->Challenger->AvatarFull,
                                   Bind(imageFetcherService, &IImageFetcherService::FetchLadderFull));
    // The lambda holds the same summary that filled the card, so a tap opens the ladder on display
    // even if the service has since moved on to another.
    UnlockableFeatureCardController::Init(
        playerLocal, audioManager, feature, index, [openLadder, ladder] { openLadder(ladder); },
        std::move(onLockedClick));
    return this;
}

void HomeLadderCardController::CloseCard() {
    UnregisterFromChallenderIconUpdate();
    SetActive(false);
}

// Runs from CloseCard and from OnDestroy, so it may run twice for one card. The null check covers
// a card that has no icon at that point.
void HomeLadderCardController::UnregisterFromChallenderIconUpdate() {
    if (ChallengerIcon_) ChallengerIcon_->OnImageLoaded.Remove(Bind(this, &HomeLadderCardController::UpdateView));
}

Handle<HomeMarathonCardController> HomeMarathonCardController::Init(const Ref<IMarathonService>& marathonService,
                                                                    const Handle<IAudioManager>& audioManager,
                                                                    const Ref<PlayerLocal>& playerLocal,
                                                                    const Ref<Feature>& feature, Action<> openMarathon,
                                                                    int index, Action<> onLockedClick) {
    // The marathon summary is read only for an unlocked feature. A locked card gets a zero
    // TimeSpan and does not ask the service.
    const TimeSpan left =
        feature->IsUnlocked(playerLocal) ? marathonService->MarathonResumo()->TempoRestante() : TimeSpan();
    DurationController_->Init(left, /*usesPrefix=*/false, Bind(this, &HomeMarathonCardController::DeactivateTimer));
    UnlockableFeatureCardController::Init(playerLocal, audioManager, feature, index, std::move(openMarathon),
                                          std::move(onLockedClick));
    return this;
}

void HomeMarathonCardController::DeactivateTimer() {
    DurationController_->SetActive(false);
}

Handle<MissionsButtonController> MissionsButtonController::Init(
    const Ref<PlayerLocal>& playerLocal, const Ref<Feature>& feature, const Ref<MissionResumo>& missionResumo,
    Action<> showMissionsContent, const Handle<IAudioManager>& audioManager, int index, bool firstTime) {
    ShowMissionsContent_ = std::move(showMissionsContent);
    // A null summary counts as zero prizes, so the badge is still set up.
    const int prizes = missionResumo ? missionResumo->MissaoParaColetar() : 0;
    MissionsCircleNotification_->Setup(prizes);
    // Either reason is enough, but a locked card gets no highlight from here: 0 prizes with
    // firstTime true lights an unlocked button, while 3 prizes do not light a locked one.
    if ((prizes > 0 || firstTime) && feature->IsUnlocked(playerLocal)) MissionsButtonCardView_->ShowHighlight();
    UnlockableFeatureCardController::Init(playerLocal, audioManager, feature, index, ShowMissionsContent_, nullptr);
    return this;
}

void MissionsButtonController::ShowMissions() {
    MissionsButtonCardView_->HideTooltip();
    MissionsCircleNotification_->OnHideNotification();
    ShowMissionsContent_();
}

}  // namespace Velkor::Quillo::Controller
