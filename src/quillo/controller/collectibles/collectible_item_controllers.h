#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/engine/quillo_scene_data.h"
#include "quillo/view/collectibles/collectible_views.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Domain {
class CollectibleList;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class SkinIconView;
}

namespace Velkor::Quillo::Controller {

class BaseQuilloTabPageController;
class CircleNotificationController;

using CollectibleRef = Ref<Domain::Collectible>;

/// One collectible's tile. Without a select action it only shows the item, as the purchase's confirmation does.
class CollectibleItemController : public Component {
    REFLECTED(CollectibleItemController);

public:
    using SelectAction = Action<Handle<CollectibleItemController>>;

    /// `showStatus` shows the item's state; else `purchase` shows it as owned, with its currency.
    Handle<CollectibleItemController> Init(CollectibleRef collectible, SelectAction selectCollectible,
                                           const Handle<Engine::IAudioManager>& audioManager, bool showStatus,
                                           bool purchase);
    /// Raises the selection for the item and outlines the tile.
    void Select();
    void Deselect();
    /// Shows the new mark again, as the item stands.
    void IsNew();

    const CollectibleRef& Collectible() const { return Collectible_; }

    static View::CollectibleItemView::Status ToStatusView(Domain::CollectibleStatus status);
    static View::CollectibleItemView::UnlockType ToUnlockTypeView(Domain::CollectibleUnlockType unlockType);

private:
    Handle<Button> ActionButton_;
    Handle<View::CollectibleItemView> ItemView_;
    Handle<Engine::TextController> TimerText_;
    Handle<View::SkinIconView> SkinIconView_;
    Handle<CircleNotificationController> NotificationController_;

    CollectibleRef Collectible_;
    SelectAction SelectCollectible_;
};

/// The grid of one kind of collectible. One tile at a time is current.
class CollectibleHolderController : public Component {
    REFLECTED(CollectibleHolderController);

public:
    Handle<CollectibleHolderController> Init(std::vector<CollectibleRef> collectibles,
                                             const Handle<Engine::IAudioManager>& audioManager);
    /// Makes the tiles again. The item to select becomes current without being selected.
    void UpdateList(std::vector<CollectibleRef> collectibles, const CollectibleRef& collectibleToSelect);
    void Show(const CollectibleRef& collectible);
    void Hide();
    void OnCollectibleSelectionChanged(Handle<CollectibleItemController> item);

    const std::vector<Handle<CollectibleItemController>>& CollectibleItemControllers() const {
        return CollectibleItemControllers_;
    }
    Handle<CollectibleItemController> CurrentCollectibleItemController() const {
        return CurrentCollectibleItemController_;
    }

private:
    void CreateItems();

    Handle<GameObject> Holder_;
    Handle<CollectibleItemController> ItemTemplate_;
    Handle<View::CollectibleHolderView> CollectibleHolderView_;

    std::vector<CollectibleRef> Collectibles_;
    std::vector<Handle<CollectibleItemController>> CollectibleItemControllers_;
    Handle<CollectibleItemController> CurrentCollectibleItemController_;
    Handle<Engine::IAudioManager> AudioManager_;
};

/// The three grids, of which one shows.
class CollectibleHolderGroupController : public Component {
    REFLECTED(CollectibleHolderGroupController);

public:
    void Init(Ref<Domain::CollectibleList> collectibleList, const Handle<Engine::IAudioManager>& audioManager);
    /// Only the grid of the item's kind is given the item to select.
    void UpdateCollectibleList(Ref<Domain::CollectibleList> collectibleList, const CollectibleRef& collectibleToSelect);
    /// Throws InvalidOperationError for an item of no kind.
    void ShowMatchingCollectibleHolder(const CollectibleRef& collectible);

    Handle<CollectibleHolderController> CurrentHolderController() const { return CurrentHolderController_; }

private:
    Handle<CollectibleHolderController> HolderOf(Domain::CollectibleType type) const;

    Handle<CollectibleHolderController> ThemeHolderController_;
    Handle<CollectibleHolderController> TimerHolderController_;
    Handle<CollectibleHolderController> FrameHolderController_;

    Handle<CollectibleHolderController> CurrentHolderController_;
    Ref<Domain::CollectibleList> CollectibleList_;
};

/// Under the preview: puts on an owned item, or starts the purchase of one for sale.
class CollectibleActionButtonController : public Component {
    REFLECTED(CollectibleActionButtonController);

public:
    using BuyAction = Action<CollectibleRef>;

    Handle<CollectibleActionButtonController> Init(Handle<BaseQuilloTabPageController> scene, BuyAction comprar,
                                                   SceneId sceneAnalyticsIdentifier);
    void UpdateActionController(CollectibleRef collectible);
    void AtualizarBotaoComprar();
    Task<> EquipCollectible(CollectibleRef collectible);

    const CollectibleRef& Collectible() const { return Collectible_; }

private:
    Handle<Engine::MainButtonController> ButtonController_;

    CollectibleRef Collectible_;
    Handle<BaseQuilloTabPageController> Scene_;
    BuyAction ComprarCollectible_;
    Handle<Engine::IAudioManager> AudioManager_;
    SceneId SceneAnalyticsIdentifier_ = SceneId::Unknown;
};

/// The toast that tells that an item is now in use. A new one sends the last away.
class EquippedFeedbackController : public Component {
    REFLECTED(EquippedFeedbackController);

public:
    void ShowFeedback();
    void HideFeedbacks();

private:
    Handle<View::EquippedFeedbackView> FeedbackTemplate_;
    Handle<GameObject> EquipedFeedbackHolder_;
    Handle<View::EquippedFeedbackView> EquippedFeedbackView_;
};

}  // namespace Velkor::Quillo::Controller
