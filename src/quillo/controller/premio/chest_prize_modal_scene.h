#pragma once

#include <string>
#include <vector>

#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"

namespace Velkor {
class GridLayoutGroup;
}

namespace Velkor::Quillo::Domain {
class Premio;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ChestPrizeModalView;
class SkinIconView;
class SparklesView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

/// A balloon with one of a chest's prizes.
class PrizeController : public Component {
    REFLECTED(PrizeController);

public:
    Handle<PrizeController> InitPremio(const Domain::Premio& premio);
    Handle<PrizeController> InitCollectible(const std::string& skinId);

private:
    void ShowCollectible(bool isCollectible);

    Handle<GameObject> CollectibleName_;
    Handle<Engine::TextController> CurrencyQuantity_;
    Handle<GameObject> CoinsImage_;
    Handle<GameObject> GemsImage_;
    Handle<GameObject> XpImage_;
    Handle<View::SkinIconView> SkinIconView_;
};

/// A chest over the balloons of its prizes, or over question marks when these are a surprise.
class ChestPrizeModalController : public Component {
    REFLECTED(ChestPrizeModalController);

public:
    Handle<ChestPrizeModalController> Init(const std::vector<Ref<Domain::Premio>>& premios,
                                           const std::vector<std::string>& collectibles, bool goldenChest,
                                           bool showMysteryCollectibles);

private:
    Handle<GameObject> BalloonRect_;
    Handle<GridLayoutGroup> BalloonGrid_;
    Handle<PrizeController> Prize_;
    Handle<View::SparklesView> SparklesView_;
    Handle<View::ChestPrizeModalView> ChestPrizeModalView_;
    /// The balloons, which decide the grid's shape.
    int TotalPrizes_ = 0;
};

/// The frame of that modal.
class PrizeModalController : public Component {
    REFLECTED(PrizeModalController);

public:
    Handle<PrizeModalController> Init(Action<> onCloseClicked, const Handle<Engine::IAudioManager>& audioManager);

private:
    Handle<Engine::ButtonController> CloseButton_;
};

/// Tells what a chest holds before it is won.
class ChestPrizeModalScene : public QuilloBaseOverlayScene<ChestPrizeModalSceneData> {
    REFLECTED(ChestPrizeModalScene);

public:
    Task<> Load() override;
    void OnBackClick() override { PopOverlay(); }

private:
    Handle<ChestPrizeModalController> ChestPrizeModalController_;
    Handle<PrizeModalController> PrizeModalController_;
};

}  // namespace Velkor::Quillo::Controller
