/*
 * Connects a result screen to its XP panel and to the overlays that can follow a prize. The prize
 * in PremiacaoRecebida is the shared state: InitXpPanel and AnimateXpPanel hand it to the panel,
 * and OpenLevelUpScene hands it to the next overlay, so it must be set before they are called. The
 * panel calls back for an ad, for the doubled XP or for the XP road, and OnOverlayExit picks up
 * the flow when an overlay closes.
 */
#include "quillo/controller/round_result/base_round_result.h"

#include "base/field_table.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/round_result/xp_road_progression_controller.h"
#include "quillo/domain/ads/double_xp_rewarded_info.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/config/i_config_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Tamsel::Engine::LoadingManager;

FIELD_TABLE(RoundResultBaseScene, (NavigableScene), XpRoadProgressionController);

Task<> RoundResultBaseScene::OnOverlayExit() {
    // Awaited first because the base reopens the navigation lock; before that, an overlay pushed
    // from OnPrizeSceneClosed would be dropped.
    co_await NavigableScene::OnOverlayExit();
    if (TryGetOverlaySceneDataResult<PremioLevelUpSceneDataResult>()) OnPrizeSceneClosed();
    if (const auto xpRoad = TryGetOverlaySceneDataResult<XpRoadSceneDataResult>()) {
        // After a level-up the panel holds its double-XP offer back, and the return from the XP
        // road is the moment to show it.
        if (xpRoad->FromLevelUp) XpRoadProgressionController->ShowDoubleRewardedIfEnabled();
        ShowXpRoadHeader(false);
    }
}

bool RoundResultBaseScene::XpRoadEnabled() const {
    return GetService<Service::IConfigService>()->Config()->XpRoadConfig->Enabled;
}

void RoundResultBaseScene::InitXpPanel(const Ref<Domain::DoubleXpRewardedInfo>& doubleXpRewardedInfo,
                                       Domain::OriginXpRoad origin) {
    // The lambdas copy the Ref and the origin, since the panel calls them long after this method
    // and its reference parameters are gone. A tap on the bar has no prize to present, hence the
    // null prize and the Unknown mode.
    const Controller::XpRoadProgressionController::Actions actions{
        .AbreAdScene = Bind(this, &RoundResultBaseScene::ShowRewarded),
        .PremiarXp = Bind(this, [=, this] { return CollectDoubleXpRewardedAd(doubleXpRewardedInfo); }),
        .OpenXpRoad = Bind(this, [=, this] { OpenXpRoad(origin, nullptr, Domain::GameMode::Unknown); }),
    };
    // The screen is passed twice because it serves as both the service provider and the manager
    // provider.
    XpRoadProgressionController->Init(*this, *this, doubleXpRewardedInfo, PremiacaoRecebida, actions);
}

void RoundResultBaseScene::AnimateXpPanel(bool isRewardXp) {
    XpRoadProgressionController->AnimateXpPrize(PremiacaoRecebida,
                                                Bind(this, &RoundResultBaseScene::OnLevelUpAnimationEnded), isRewardXp);
}

void RoundResultBaseScene::ShowXpRoadHeader(bool withPrize) {
    auto& header = HeaderController()->Setup<HeaderSetupXpRoadWithBackAndCoins>();
    if (withPrize) header.WithPremiacao(PremiacaoRecebida);
    header.WithBack(Bind(this, &RoundResultBaseScene::OnBackClick)).Show(1, /*dropDown=*/!withPrize);
}

bool RoundResultBaseScene::OpenXpRoad(Domain::OriginXpRoad openedFrom,
                                      const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida,
                                      Domain::GameMode gameMode) {
    if (!XpRoadEnabled()) return false;
    // The data is the key's only holder, so a dropped push releases it.
    const auto loadingKey = GetManager<LoadingManager>()->Show();
    PushOverlay(
        New<XpRoadSceneData>(openedFrom, loadingKey, premiacaoRecebida, gameMode, GetCanvas(), /*sortingOrder=*/1),
        /*withVisibleOverlay=*/true);
    return true;
}

void RoundResultBaseScene::OpenLevelUpScene(Domain::GameMode gameMode) {
    // False means only that the XP road is switched off. If the lock drops the push, the answer is
    // still true and the prize overlay is not tried.
    if (OpenXpRoad(Domain::OriginXpRoad::LevelUp, PremiacaoRecebida, gameMode)) return;
    PushOverlay(New<PremioLevelUpSceneData>(PremiacaoRecebida), /*withVisibleOverlay=*/false);
}

// Takes the Ref by value so that the coroutine frame owns it across the co_await; a reference
// could outlive the caller's Ref.
Task<> RoundResultBaseScene::CollectDoubleXpRewardedAd(Ref<Domain::DoubleXpRewardedInfo> doubleXpRewardedInfo) {
    const auto loading = GetManager<LoadingManager>()->Show();
    const auto response = co_await GetService<Service::IQuilloAdService>()->CollectDoubleXp(doubleXpRewardedInfo);
    // Hidden before the destroyed check, or leaving the screen during the request would keep the
    // loading display up.
    loading->Hide();
    if (IsDestroyed()) co_return;
    if (!response.Ok) {
        co_return co_await Engine::OfferRetry(
            *this, response, Bind(this, [=, this] { return CollectDoubleXpRewardedAd(doubleXpRewardedInfo); }));
    }
    // The offer outlives the screen, which is loaded anew after a visit to a profile.
    doubleXpRewardedInfo->DeveExibir = false;
    // Replaced before the animation starts, because AnimateXpPanel reads this field, and so does a
    // level-up overlay opened afterwards.
    PremiacaoRecebida = response.Data;
    AnimateXpPanel(/*isRewardXp=*/true);
}

void RoundResultBaseScene::ShowRewarded(const Ref<Service::IFullScreenAdService>& fullScreenAdService,
                                        const Ref<Domain::IFullScreenAdParams>& adParams, Action<bool> collectReward) {
    PushOverlay(New<FullScreenAdSceneData>(fullScreenAdService, adParams, std::move(collectReward)),
                /*withVisibleOverlay=*/false);
}

}  // namespace Velkor::Quillo::Controller
