/*
 * Runs the missions tab: loads the list, fills the daily and weekly card holders and the milestone
 * tracker, and answers their callbacks. Init gathers managers and services and must come before
 * Show, which opens the tab and requests the list. Collecting a prize leads to an overlay, and its
 * closing triggers a new milestone check that may open another. A swap goes from confirmation
 * through spending to the service call, and a failed call gives the price back. Code that resumes
 * after a service call first checks the destroy handler, since the tab may be gone by then.
 */
#include "quillo/controller/mission/missions_controller.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/controller/alert/confirm_swap_alert_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/mission/mission_card_controllers.h"
#include "quillo/controller/mission/progression_tracker_controllers.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/mission/mission.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;

namespace {

// Compared with the tracker's GetCurrentMarco, which returns 3 once progress reaches the amount of
// the third prize.
constexpr int MarcoOfTheGoldenChest = 3;

}  // namespace

FIELD_TABLE(MissionsController, (Component), ProgressionTrackerController_, DailyMissionCardsHolder_,
            WeeklyMissionCardsHolder_, InfoButtonController_);

void MissionsController::Init(const Handle<NavigationScene>& scene, Actions actions,
                              const Handle<Engine::BannerNotificationController>& bannerNotification) {
    // The tab stays hidden until Show, also when the feature turns out to be locked.
    SetActive(false);
    MissionsUnlocked_ = scene->GetService<IFeatureService>()->IsFeatureUnlocked(FeatureType::Missoes);
    // With the feature locked, the members below stay unset. Show therefore refuses to run, and
    // WillDestroy tests the handler before using it.
    if (!MissionsUnlocked_) return;

    Scene_ = scene;
    LoadingManager_ = scene->GetManager<LoadingManager>();
    AudioManager_ = scene->GetManager<Engine::IAudioManager>();
    AlertManager_ = scene->GetManager<AlertManager>();
    AnalyticsService_ = scene->GetService<IQuilloAnalyticsService>();
    MissionService_ = scene->GetService<IMissionService>();
    TutorialService_ = scene->GetService<ITutorialService>();
    MissionList_ = MissionService_->MissionList();
    Actions_ = std::move(actions);
    BannerNotificationController_ = bannerNotification;
    // The lambda copies the action out of Actions_, so this has to come after Actions_ is
    // assigned.
    InfoButtonController_->Init([show = Actions_.ShowMissionsInfo] { show(/*firstTime=*/false); }, AudioManager_);
    DestroyableCallbackHandler_ = New<Engine::DestroyableCallbackHandler>();
}

Task<> MissionsController::Show() {
    if (!MissionsUnlocked_)
        throw InvalidOperationError("Tentando mostrar a aba de missoes sem a feature estar desbloqueada");
    BannerNotificationController_->RemoveOffset();
    SetupHeader(/*dropDown=*/true);
    SetActive(true);
    // The introduction is not awaited, so the list starts loading without waiting for the player
    // to close it.
    if (TutorialService_->TriggerTutorials()->CanShowMissionsInfo()) Actions_.ShowMissionsInfo(/*firstTime=*/true);
    co_await ListAllMissions();
}

void MissionsController::RestoreHeader() {
    SetupHeader(/*dropDown=*/false);
}

// Shared by Show and RestoreHeader, which differ in whether the header drops in. The back button
// closes the missions tab rather than a scene.
void MissionsController::SetupHeader(bool dropDown) {
    Header()
        ->Setup<HeaderSetupWithBackCoinsAndGems>()
        .WithBack(Bind(this, &MissionsController::CloseMissionsTab))
        .Show(1, dropDown);
}

void MissionsController::WillDestroy() {
    // Tells coroutines still waiting for the service that this component is gone. The handler is
    // null when the missions were locked at Init.
    if (DestroyableCallbackHandler_) DestroyableCallbackHandler_->Destroy();
}

Task<> MissionsController::ListAllMissions() {
    auto loading = LoadingManager_->ShowScoped();
    // The local reference keeps the handler usable after the wait, even if this component has been
    // destroyed meanwhile. No member may be read after the wait until Destroyed() has been
    // checked.
    const auto handler = DestroyableCallbackHandler_;
    const auto response = co_await MissionService_->GetMissionList();
    // Released before the checks below, so the loading display does not stay up behind the retry
    // alert. It is a local, so this works even when the component is gone.
    loading.Release();
    if (handler->Destroyed()) co_return;
    if (!response.Ok) {
        // A retry runs the whole method again, with a fresh loading display and a new request.
        co_await Engine::OfferRetry(*AlertManager_, response, Bind(this, &MissionsController::ListAllMissions));
        co_return;
    }

    MissionList_ = response.Data;
    // A copy, so that appending the weekly missions leaves the daily period's own list as it is.
    // The event reports both periods together, daily first.
    std::vector<Ref<Mission>> viewed = MissionList_->Diaria->Missions;
    viewed.insert(viewed.end(), MissionList_->Semanal->Missions.begin(), MissionList_->Semanal->Missions.end());
    AnalyticsService_->mission_viewed(viewed);

    for (const auto& [holder, period] : {std::pair(DailyMissionCardsHolder_, MissionList_->Diaria),
                                         {WeeklyMissionCardsHolder_, MissionList_->Semanal}}) {
        // Both periods share the same callbacks. When the time of either runs out, the whole tab
        // closes.
        holder->Init(AnalyticsService_, MissionService_, period, AlertManager_, AudioManager_, LoadingManager_,
                     Bind(this, &MissionsController::CloseMissionsTab), Actions_.OpenScene,
                     Bind(this, &MissionsController::OpenPrizeScene),
                     Bind(this, &MissionsController::OpenRefreshMissionConfirmation));
    }
    ProgressionTrackerController_->Init(MissionService_, Actions_.OpenChestPrizeModal, AudioManager_);
    // Needs the tracker set up by the line above. Checking on load also brings up a milestone
    // prize that is already waiting in the list, without a mission being collected first.
    TryShowMarcoPrize();
}

void MissionsController::OpenPrizeScene(Ref<PremiacaoRecebida> prize, Ref<Mission> mission, Action<> afterCollect) {
    // The card's own follow-up runs before the milestone check. ShowPrizeScene has cleared
    // PrizeSceneOpen_ by then, so the check is not stopped by the overlay that has just closed.
    const auto afterClose = Bind(this, [this, afterCollect] {
        afterCollect();
        TryShowMarcoPrize();
    });
    ShowPrizeScene(prize, mission, afterClose, /*goldenChest=*/false);
}

void MissionsController::ShowPrizeScene(const Ref<PremiacaoRecebida>& prize, const Ref<Mission>& mission,
                                        const Action<>& afterClose, bool goldenChest) {
    // A milestone's chest may open while the next mission is being collected; that mission's prize waits for it.
    if (PrizeSceneOpen_) {
        // Keeps the whole call with its arguments, to be repeated when the open overlay closes.
        PendingPrizeScene_ = Bind(this, [this, prize, mission, afterClose, goldenChest] {
            ShowPrizeScene(prize, mission, afterClose, goldenChest);
        });
        return;
    }
    PrizeSceneOpen_ = true;
    Actions_.OpenPrizeScene(prize, mission,
                            Bind(this,
                                 [this, afterClose] {
                                     // The flag is cleared first so that afterClose can open
                                     // another overlay.
                                     PrizeSceneOpen_ = false;
                                     afterClose();
                                     // The slot is emptied before the waiting call runs, because
                                     // that call may need it again. If afterClose has just opened
                                     // a milestone's chest, the waiting mission prize finds
                                     // PrizeSceneOpen_ set and puts itself back in the slot until
                                     // the chest closes.
                                     if (const Action<> pending = std::exchange(PendingPrizeScene_, nullptr)) pending();
                                 }),
                            goldenChest);
}

void MissionsController::TryShowMarcoPrize() {
    // The prize check is passed as a completion callback, so the tracker decides when it runs;
    // another overlay may have opened by then.
    ProgressionTrackerController_->UpdateMarcoWithNewProgress(MissionService_,
                                                              Bind(this, &MissionsController::OnMarcoProgressShown));
}

void MissionsController::OnMarcoProgressShown() {
    // Fetched again because the service may hold a newer list than the one kept from loading, and
    // the milestone's prize is read from it.
    MissionList_ = MissionService_->MissionList();
    const Ref<MissionMilestone> milestone = MissionList_->Milestone;
    const Ref<PremiacaoRecebida> prize = milestone->Premiacao;
    // With a mission's prize on the screen, the check runs again when that closes.
    if (PrizeSceneOpen_ || !prize || !prize->PossuiPremios() || prize == LastShownMarcoPrize_) return;

    // Recorded before the overlay opens, so a later check that meets the same prize returns early.
    LastShownMarcoPrize_ = prize;
    const bool golden = ProgressionTrackerController_->GetCurrentMarco() == MarcoOfTheGoldenChest;
    // Captures this milestone rather than reading MissionList_ on close, since the list may have
    // been replaced while the overlay was open.
    const auto afterClose = Bind(this, [this, milestone] { AnalyticsService_->mission_progress_achieved(milestone); });
    // The mission is null because this prize belongs to the milestone, not to a single mission.
    ShowPrizeScene(prize, nullptr, afterClose, golden);
}

void MissionsController::OpenRefreshMissionConfirmation(Ref<Mission> mission, Action<Ref<Mission>> onSwapped) {
    // This price is for display in the alert. RefreshMission reads the configuration again and
    // does the spending, so nothing is spent until the player confirms.
    const int cost = Scene_->GetService<IConfigService>()->Config()->MissionConfig->CustoTrocar->Valor();
    AlertManager_->Create<ConfirmSwapAlertController>()->Show(
        cost, Bind(this, [this, mission, onSwapped] { RefreshMission(mission, onSwapped); }));
}

Task<> MissionsController::RefreshMission(Ref<Mission> mission, Action<Ref<Mission>> onSwapped) {
    const auto cost = Scene_->GetService<IConfigService>()->Config()->MissionConfig->CustoTrocar;
    // The price is taken before the service is asked, because ChangeMission needs the spending.
    // From here on, a failed request has to undo it.
    const Ref<Despesa> despesa = Scene_->GetService<IPlayerService>()->FazerDespesa(cost);
    if (despesa->NaoRealizada()) {
        // Nothing was spent, so there is nothing to undo. The player is offered a way to get the
        // missing currency, and the swap ends here.
        co_return co_await OfferMissingCurrency(*AlertManager_, SceneId::MissionChange, despesa,
                                                Bind(this, &MissionsController::UpdateHeaderCurrencies),
                                                Actions_.OpenShop);
    }

    // A free swap leaves the balance alone; coins and gems change it, so the header is refreshed
    // before the request starts.
    switch (despesa->DespesaType) {
        case DespesaType::Free:
            break;
        case DespesaType::Coins:
        case DespesaType::Gems:
            UpdateHeaderCurrencies();
            break;
        default:
            Log::E(this,
                   InvalidOperationError(fmt::format("{0} invalid type of despesa", EnumName(despesa->DespesaType))));
            co_return;
    }

    auto loading = LoadingManager_->ShowScoped();
    // Taken before the wait for the same reason as in ListAllMissions.
    const auto handler = DestroyableCallbackHandler_;
    const auto response = co_await MissionService_->ChangeMission(mission, despesa);
    loading.Release();
    if (handler->Destroyed()) co_return;
    if (response.Ok) {
        AnalyticsService_->mission_swapped(mission, response.Data);
        // Hands the new mission to the card that asked, which then shows it in place of the old
        // one.
        co_return onSwapped(response.Data);
    }
    // Undoing restores the balance from before the spending, so the service's own undo does no harm here.
    despesa->Desfazer();
    UpdateHeaderCurrencies();
    // A retry starts RefreshMission from the top and spends again, so the undo above must come
    // first or the player would pay twice.
    co_await Engine::OfferRetry(*AlertManager_, response, Bind(this, [this, mission, onSwapped]() -> Task<> {
        return RefreshMission(mission, onSwapped);
    }));
}

void MissionsController::CloseMissionsTab() {
    Actions_.CloseMissionsContentAction();
}

void MissionsController::UpdateHeaderCurrencies() const {
    Header()->UpdateCurrencies(/*firstTimeSetup=*/false);
}

Handle<HeaderController> MissionsController::Header() const {
    return Scene_->HeaderController();
}

}  // namespace Velkor::Quillo::Controller
