/*
 * Shows the missions of one period as cards and carries a finished one through to its prize. The
 * holder makes a card for each mission whose prize is not yet taken and hands it the callbacks it
 * needs. A click on an unfinished mission opens its game mode; on a finished one it collects
 * through the service and opens the prize scene, whose follow-up action returns to the holder to
 * play the card's exit. When no card is left, the holder adds a card that says all are finished.
 */
#include "quillo/controller/mission/mission_card_controllers.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/domain/mission/mission.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/view/mission/mission_views.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Service::TextKey;
using View::MissionCardView;

namespace {

// Anything other than coins or gems is shown as XP, so a new kind of prize needs its own case
// here.
MissionCardView::PrizeType PrizeTypeOf(const Premio& premio) {
    switch (premio.Tipo) {
        case PremioType::Coins:
            return MissionCardView::PrizeType::Coin;
        case PremioType::Gems:
            return MissionCardView::PrizeType::Gem;
        default:
            return MissionCardView::PrizeType::Xp;
    }
}

// A mode without a case of its own leads to the choice of a classic opponent, so a new mode with
// its own screen must be added here.
SceneNavigationIntent IntentOf(GameMode mode) {
    switch (mode) {
        case GameMode::Zen:
            return SceneNavigationIntent::ChooseOpponentZen;
        case GameMode::Marathon:
            return SceneNavigationIntent::Marathon;
        case GameMode::Ladder:
            return SceneNavigationIntent::Events;
        case GameMode::SecretWord:
            return SceneNavigationIntent::SecretWord;
        case GameMode::Consensus:
            return SceneNavigationIntent::Consensus;
        default:
            return SceneNavigationIntent::ChooseOpponentClassic;
    }
}

}  // namespace

FIELD_TABLE(MissionCardController, (Component), MissionCardView_, TitleText_, PrizeAmountText_, ProgressionAmountText_,
            TotalText_, MissionCardButton_, RefreshButton_);

Handle<MissionCardController> MissionCardController::Init(
    const Ref<Mission>& mission, const Ref<Service::IMissionService>& missionService,
    const Handle<Tamsel::Engine::AlertManager>& alertManager, const Handle<Engine::IAudioManager>& audioManager,
    OpenGameModeAction openGameMode, const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
    MissionPrizeAction openPrizeScene, MissionSwapAction swapMission, int index) {
    MissionService_ = missionService;
    AlertManager_ = alertManager;
    LoadingManager_ = loadingManager;
    OpenGameMode_ = std::move(openGameMode);
    OpenPrizeScene_ = std::move(openPrizeScene);
    SwapMission_ = std::move(swapMission);
    // Made before the buttons are wired, since a click copies this handler to learn later whether
    // the card still exists.
    DestroyableCallbackHandler_ = New<Engine::DestroyableCallbackHandler>();
    SetupButton(mission, index);
    MissionCardButton_->Init(Bind(this, &MissionCardController::OnMissionCardClick), audioManager);
    RefreshButton_->Init(Bind(this, &MissionCardController::OnSwapClick), audioManager);
    return this;
}

// Serves both the first fill and a swap, so whatever depends on the mission belongs here.
// Services, callbacks and button wiring stay in Init, which a swap does not repeat.
void MissionCardController::SetupButton(const Ref<Mission>& mission, int index) {
    Mission_ = mission;
    MissionCardView_->Setup(PrizeTypeOf(*mission->Premio), mission->Progresso, mission->Total, index);
    TitleText_->SetText(mission->Titulo);
    PrizeAmountText_->SetText(fmt::format("+{0}", mission->Premio->Quantidade));
    ProgressionAmountText_->SetNumber(mission->Progresso);
    TotalText_->SetNumber(mission->Total);
    NavigationIntent_ = IntentOf(mission->ModoJogo);
    // Only Consensus carries extra information. Writing null for the other modes also clears what
    // an earlier Consensus mission left behind when the card is swapped.
    NavigationIntentInfo_ =
        mission->ModoJogo == GameMode::Consensus ? New<CardFocusIntentInfo>(GameMode::Consensus) : nullptr;
    // A completed mission waits to be collected, so it cannot be swapped away.
    RefreshButton_->SetActive(!mission->Completed);
}

Task<> MissionCardController::OnMissionCardClick() {
    if (!Mission_->Completed) co_return OpenGameMode_(NavigationIntent_, NavigationIntentInfo_);

    auto loading = LoadingManager_->ShowScoped();
    // The coroutine holds its own reference, because the card may be destroyed during the wait and
    // its members must not be read before the check below.
    const auto handler = DestroyableCallbackHandler_;
    const auto response = co_await MissionService_->CollectMission(Mission_);
    // Released ahead of the checks, so the loading display ends on every path and does not stay up
    // during the retry offer.
    loading.Release();
    if (handler->Destroyed()) co_return;
    if (!response.Ok) {
        // A retry runs this whole method again, with a new loading display and a new request.
        co_await Engine::OfferRetry(*AlertManager_, response, Bind(this, &MissionCardController::OnMissionCardClick));
        co_return;
    }
    OpenPrizeScene_(response.Data->PremiacaoRecebida, Mission_);
}

void MissionCardController::OnSwapClick() {
    // The card keeps its present mission until the callback delivers the new one.
    SwapMission_(Mission_, Bind(this, &MissionCardController::OnRefreshMission));
}

void MissionCardController::OnRefreshMission(Ref<Mission> newMission) {
    // The new mission is set up with index 0, whatever place the card has in the list.
    SetupButton(newMission, 0);
}

void MissionCardController::Collect(Action<> onCollected) {
    MissionCardView_->Collect(std::move(onCollected));
}

// The handler is null if Init never ran. Otherwise, marking it makes a collection still waiting
// for its response stop before it touches the card.
void MissionCardController::OnDestroy() {
    if (DestroyableCallbackHandler_) DestroyableCallbackHandler_->Destroy();
}

FIELD_TABLE(AllMissionsFinishedCardController, (Component), TitleText_, Kinem_);

// Any period other than Daily gets the weekly text.
void AllMissionsFinishedCardController::Init(PeriodoType periodType) {
    TitleText_->SetTextKey(periodType == PeriodoType::Daily ? TextKey::Daily_missions_completed_text
                                                            : TextKey::Weekly_missions_completed_text);
    Kinem_->PlayAnimation(Tamsel::Corvex::Kinem::KinemationPreset::Intro);
}

FIELD_TABLE(MissionCardsHolderController, (Component), CardTemplate_, AllMissionsFinishedCardTemplate_,
            TempoRestanteController_, CardsHolder_);

Handle<MissionCardsHolderController> MissionCardsHolderController::Init(
    const Ref<Service::IQuilloAnalyticsService>& analytics, const Ref<Service::IMissionService>& missionService,
    const Ref<MissionPorPeriodo>& missaoPeriodo, const Handle<Tamsel::Engine::AlertManager>& alertManager,
    const Handle<Engine::IAudioManager>& audioManager, const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
    Action<> onTimeOut, OpenGameModeAction openGameMode, MissionPrizeSceneAction openPrizeScene,
    MissionSwapAction swapMission) {
    QuilloAnalyticsService_ = analytics;
    MissaoPeriodo_ = missaoPeriodo;
    OnOpenPrizeScene_ = std::move(openPrizeScene);
    TempoRestanteController_->Init(missaoPeriodo->Duracao, /*usesPrefix=*/true, std::move(onTimeOut));

    // A list that loads again replaces the cards of the last one.
    CardsHolder_->DestroyChildren();
    // The handles go together with their objects, so an exit still playing on an old card no
    // longer finds itself in the list.
    Missions_.clear();
    int index = 0;
    for (const Ref<Mission>& mission : missaoPeriodo->Missions) {
        // Missions already paid out take no index: if the first of three is skipped, the other two
        // get 0 and 1.
        if (mission->PremiacaoRetirada) continue;
        Missions_.push_back(Instantiate(CardTemplate_, CardsHolder_)
                                ->Init(mission, missionService, alertManager, audioManager, openGameMode,
                                       loadingManager, Bind(this, &MissionCardsHolderController::OpenPrizeScene),
                                       swapMission, index++));
    }
    if (Missions_.empty()) ShowAllMissionsFinished();
    return this;
}

// Adds the holder's own follow-up to the card's request, so the card's exit starts only when the
// prize scene's action runs.
void MissionCardsHolderController::OpenPrizeScene(Ref<PremiacaoRecebida> prize, Ref<Mission> mission) {
    OnOpenPrizeScene_(prize, mission, Bind(this, [this, mission] { OnMissionCollected(mission); }));
}

void MissionCardsHolderController::OnMissionCollected(Ref<Mission> mission) {
    QuilloAnalyticsService_->mission_reward_collected(mission);
    // Matched by the mission each card holds now. If the list was replaced meanwhile there may be
    // no match; the reward is still reported, but no exit plays.
    const auto card = std::ranges::find(Missions_, mission, &MissionCardController::CurrentMission);
    if (card == Missions_.end()) return;
    // The card stays among those that wait until its exit ends, so that of two cards collected one after the other
    // only the last to leave finds none left.
    const Handle<MissionCardController> collected = *card;
    // The callback looks the card up again by its handle, since an iterator kept until the exit
    // ends could be invalidated by other changes to the list.
    collected->Collect(Bind(this, [this, collected] {
        const auto left = std::ranges::find(Missions_, collected);
        if (left == Missions_.end()) return;  // A new list replaced the cards meanwhile.
        Missions_.erase(left);
        if (Missions_.empty()) ShowAllMissionsFinished();
    }));
}

// Returns a copy, which does not shrink as cards leave, and which still includes a card whose exit
// is playing.
std::vector<Handle<MissionCardController>> MissionCardsHolderController::Cards() const {
    return Missions_;
}

// Placed in the same holder as the cards, so the next Init removes it along with them.
void MissionCardsHolderController::ShowAllMissionsFinished() {
    Instantiate(AllMissionsFinishedCardTemplate_, CardsHolder_)->Init(MissaoPeriodo_->Periodo);
}

}  // namespace Velkor::Quillo::Controller
