/*
 * Declares the overlay that PremioScene pushes before revealing its own prize. It pops with a
 * PremioLevelUpSceneDataResult, by which PremioScene knows that it may go on.
 */
#pragma once

#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class PremioView;
}

namespace Velkor::Quillo::Controller {

class PremiosHolderController;

/// Announces a new level and its prize while the XP road is switched off.
class PremioLevelUpScene : public QuilloBaseOverlayScene<PremioLevelUpSceneData> {
    REFLECTED(PremioLevelUpScene);

public:
    Task<> Load() override;
    Task<> DidAppear() override;
    void OnBackClick() override;

private:
    // Records the collectibles and hides the view before the base class closes the overlay.
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;
    void Close();

    Handle<Engine::TextController> LevelUpTittle_;
    Handle<Engine::TextController> BadgeText_;
    Handle<PremiosHolderController> PremiosHolderController_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<View::PremioView> PremioView_;

    // Set by the first accepted tap and not reset, so one instance collects only once.
    bool Collecting_ = false;
};

}  // namespace Velkor::Quillo::Controller
