/*
 * Declares the prize overlay, which is also the scene that DoubleRewardController works against:
 * it opens the ad for the button and receives the doubled prize. Its reveal can be put off by a
 * level-up overlay and repeated after a doubling.
 */
#pragma once

#include "quillo/controller/premio/double_reward_controller.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/view/premio/premio_view.h"

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::Controller {

class PremiosHolderController;

namespace PremioExtension {
// Relies on both enums having matching numeric values.
View::PremioView::PremioViewSceneType ToPremioViewState(PremioSceneType sceneType);
}

/// The overlay on which every prize is shown and collected. A level gained with the prize is celebrated first.
class PremioScene : public QuilloBaseOverlayScene<PremioSceneData>, public IDoubleCollectorScene {
    REFLECTED(PremioScene);

public:
    Task<> Load() override;
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    Task<> WillDisappear() override;
    void OnBackClick() override { Hide(); }

    void AbreAdScene(const IDoubleCollectorHandler& handler, Action<bool> callback) override;
    void OnDoubleCollected(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida) override;

private:
    void FillPrizeList();
    void SetupContinueButton();
    // True if an ad was available and its button is now shown.
    bool OfferDoubleReward();
    // Called in Load and once more after a doubling, then with false.
    void SetupView(bool hasDoubleReward);
    void OpenLevelUp(const Ref<Domain::PremiacaoRecebida>& prize);
    void Reveal();
    void Hide();

    Handle<PremiosHolderController> PremiosHolderController_;
    Handle<DoubleRewardController> DoubleRewardController_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<View::PremioView> PremioView_;
    Handle<Engine::TextController> ShopPackText_;

    // Set in Load before the items and buttons that need it, and reused for the sounds of Reveal
    // and Hide.
    Handle<Engine::IAudioManager> AudioManager_;
};

}  // namespace Velkor::Quillo::Controller
