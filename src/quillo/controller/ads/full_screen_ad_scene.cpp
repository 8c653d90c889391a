/*
 * Starts the ad once the overlay has appeared, and closes the overlay when the ad reports back,
 * when the close button is pressed, or at once if the ad can't be shown. These ways out meet in
 * CloseScene, which lets the first one through. The outcome travels to the opener inside the
 * result handed to PopOverlay.
 */
#include "quillo/controller/ads/full_screen_ad_scene.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Controller {

using Service::IQuilloAnalyticsService;

FIELD_TABLE(FullScreenAdScene, (QuilloOverlayScene), CloseButton_);

Task<> FullScreenAdScene::Load() {
    co_await QuilloBaseOverlayScene::Load();
    CloseButton_->OnClick.Add(Bind(this, &FullScreenAdScene::ForceClose));
}

Task<> FullScreenAdScene::DidAppear() {
    co_await QuilloBaseOverlayScene::DidAppear();
    const auto data = SceneData();
    auto& placement = *data->FullScreenAdService;
    const bool showAd = placement.CanShowOffer(data->Params, /*tagEvent=*/true) &&
                        placement.Show(data->Params, Bind(this, &FullScreenAdScene::CloseScene));
    if (!showAd) co_return CloseScene(false);
    GetService<IQuilloAnalyticsService>()->ad_show();
}

void FullScreenAdScene::ForceClose() {
    GetManager<Engine::IAudioManager>()->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
    SceneData()->FullScreenAdService->ForceExit();
    CloseScene(true);
}

void FullScreenAdScene::CloseScene(bool didWatch) {
    // The close button and the ad's own callback can both arrive; without this flag the reward and
    // the pop would run twice.
    if (Closed_) return;
    Closed_ = true;
    CloseButton_->OnClick.Clear();
    const auto data = SceneData();
    if (didWatch && data->FullScreenAdService.Is<Tamsel::Plugins::Ads::IBaseRewardedService>()) {
        GetService<IQuilloAnalyticsService>()->ad_rwd_show();
        data->FullScreenAdService->WatchedOffer();
    }
    // The lambda holds the scene data by value and not the scene, so it can still run after the
    // overlay has gone.
    PopOverlay(New<FullScreenAdSceneDataResult>([data, didWatch] { data->AdFinished(didWatch); }));
}

}  // namespace Velkor::Quillo::Controller
