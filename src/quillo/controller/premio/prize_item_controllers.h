#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/view/premio/icon_setup_view.h"

namespace Velkor::Quillo::Domain {
class AvatarIdentificavel;
class Categoria;
class CollectibleResumo;
class Product;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class CollectiblePrizeCardView;
class FeatureItemView;
class ItemViewBase;
class PremioItemView;
}  // namespace Velkor::Quillo::View

// The items of a prize list.
namespace Velkor::Quillo::Controller {

namespace XpRoadExtensions {
/// Throws ArgumentOutOfRangeError for a feature that no screen shows.
View::FeatureTypeIconView::FeatureType ToViewState(Domain::FeatureType feature);
}  // namespace XpRoadExtensions

/// An amount of coins, gems or XP.
class PremioItemController : public Component {
    REFLECTED(PremioItemController);

public:
    Handle<PremioItemController> Init(const Handle<Engine::IAudioManager>& audioManager, int quantidade);

protected:
    Handle<View::PremioItemView> PremioItemView_;

private:
    Handle<Engine::TextController> PremioText_;
    /// A label whose key takes the amount.
    Handle<Engine::TextController> PremioTextVariable_;
};

/// A pack from the shop.
class ShopPackItemController : public PremioItemController {
    REFLECTED(ShopPackItemController);

public:
    Handle<ShopPackItemController> SetProduct(const Ref<Domain::Product>& product);
};

/// An unlocked game mode or tab.
class FeatureItemController : public Component {
    REFLECTED(FeatureItemController);

public:
    /// A feature that has no look leaves the item as it is.
    Handle<FeatureItemController> Init(Domain::FeatureType featureType,
                                       const Handle<Engine::IAudioManager>& audioManager);
    /// Whether Init gives an item of the feature a look of its own.
    static bool HasLook(Domain::FeatureType featureType);

private:
    Handle<View::DsLayoutChanger> GameModeIconDsLayoutChanger_;
    Handle<View::DsLayoutChanger> FeatureIconDsLayoutChanger_;
    Handle<View::DsLayoutChanger> OffsetIcon_;
    Handle<GameObject> GameModeText_;
    Handle<Engine::TextController> TextControllerTab_;
    Handle<Engine::TextController> TextControllerModeName_;
    Handle<View::FeatureItemView> FeatureItemView_;
    /// Names the event modes too.
    bool ForceShowGameModeTitle_ = false;
};

/// An unlocked category.
class CategoryItemController : public Component {
    REFLECTED(CategoryItemController);

public:
    Handle<CategoryItemController> Init(const Ref<Domain::Categoria>& categoria,
                                        const Handle<Engine::IAudioManager>& audioManager);

private:
    Handle<Engine::TextController> CategoryText_;
    Handle<View::ItemViewBase> ItemViewBase_;
};

/// An unlocked profile picture.
class AvatarItemController : public Component {
    REFLECTED(AvatarItemController);

public:
    Handle<AvatarItemController> Init(const Ref<Service::IImageFetcherService>& imageFetcherService,
                                      const Handle<Engine::IAudioManager>& audioManager,
                                      const Ref<Domain::AvatarIdentificavel>& avatar);

private:
    Handle<Engine::LazyImageController> Loader();

    Handle<View::ItemViewBase> ItemViewBase_;
    Handle<Engine::LazyImageController> Avatar_;
    /// The picture's object and the loader's settings, for the loader that follows one that has gone.
    Handle<GameObject> Picture_;
    std::optional<Engine::LazyImageController::Settings> LoaderSettings_;
};

/// A collectible, in a prize list or a league's table of prizes.
class CollectiblePrizeCardController : public Component {
    REFLECTED(CollectiblePrizeCardController);

public:
    Handle<CollectiblePrizeCardController> Setup(const Ref<Domain::CollectibleResumo>& collectible,
                                                 const Handle<Engine::IAudioManager>& audioManager = nullptr,
                                                 Action<> onCollect = nullptr);

private:
    Handle<View::CollectiblePrizeCardView> CollectiblePrizeCardView_;
    Handle<Engine::TextController> CollectibleName_;
};

}  // namespace Velkor::Quillo::Controller
