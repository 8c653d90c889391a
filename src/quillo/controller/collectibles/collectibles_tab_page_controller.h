#pragma once

#include "quillo/controller/collectibles/collectible_item_controllers.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "tamsel/event/event_stream.h"

namespace Velkor::Quillo::Domain {
class CollectibleList;
class OnCollectibleEquipped;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class ICollectibleService;
}

namespace Velkor::Quillo::Controller {

class CollectibleSelectedDisplayController;
class CollectibleSelectorNotificationController;
class CollectiblesTriggerTutorialController;
class ContainerLoadingController;

/// What the collectibles' page is given: its tutorial lives in the navigation scene.
class CollectibleTabPageContext : public BaseQuilloTabPageContext {
public:
    explicit CollectibleTabPageContext(const Handle<NavigationScene>& scene);

    const Handle<CollectiblesTriggerTutorialController> TriggerTutorialController;
};

/// What the page shows once the list has come: preview, category choice, grid and button.
class CollectiblesPageController : public Component {
    REFLECTED(CollectiblesPageController);

public:
    Handle<CollectiblesPageController> Init(Handle<BaseQuilloTabPageController> scene,
                                            CollectibleActionButtonController::BuyAction comprar,
                                            Ref<Domain::CollectibleList> collectibleList, SceneId analyticsIdentifier);
    /// Opens on the kind's equipped item, and clears the kind's new marks from the store.
    void ShowAs(Domain::CollectibleType type);
    /// After a purchase or an equip, with the kind's equipped item.
    void OnCollectibleListUpdated(const CollectibleRef& collectible, Ref<Domain::CollectibleList> collectibleList);
    void UpdateCollectible(const CollectibleRef& collectible);
    void OnCollectibleSelectionChanged(const CollectibleRef& collectible);

    Domain::CollectibleType CurrentType() const { return CurrentType_; }

private:
    void OnCollectibleEquipped(const Ref<Domain::OnCollectibleEquipped>& event);
    void OnDestroy() override;

    Handle<CollectibleSelectedDisplayController> CollectibleSelectedDisplayController_;
    Handle<CollectibleSelectorNotificationController> SelectorNotificationController_;
    Handle<CollectibleActionButtonController> CollectibleActionButtonController_;
    Handle<CollectibleHolderGroupController> CollectibleHolderGroupController_;
    Handle<EquippedFeedbackController> EquippedFeedbackController_;

    Ref<Domain::CollectibleList> CollectibleList_;
    Ref<Service::ICollectibleService> CollectibleService_;
    Domain::CollectibleType CurrentType_ = Domain::CollectibleType::Unknown;
    Tamsel::Events::Subscription OnCollectibleUpdated_;
};

/// The collectibles' tab: loads the list inside its own area, and buys through the confirmation.
class CollectibleTabBarPageController : public QuilloTabPageController<CollectibleTabPageContext> {
    REFLECTED(CollectibleTabBarPageController);

public:
    void WillShow() override;
    void Show(Action<> onComplete) override;
    void SceneDidDisappear() override;
    void WillDestroy() override;

    Task<> LoadCollectibles();
    Task<> ComprarCollectible(CollectibleRef collectible);
    void OpenCollectibleTutorial(Action<> onFinish);
    Task<bool> ShowTutorial();
    void OnCollectibleListUpdate(const CollectibleRef& collectible, const Ref<Domain::CollectibleList>& list);

private:
    void OnDestroy() override;
    void Unsubscribe();

    Handle<CollectiblesPageController> CollectiblesPageController_;
    Handle<ContainerLoadingController> ContainerLoadingController_;

    Ref<Domain::CollectibleList> CollectibleList_;
    Ref<Service::ICollectibleService> CollectibleService_;
    /// Set once the page has left the screen: late answers are dropped.
    bool Destroyed_ = false;
};

}  // namespace Velkor::Quillo::Controller
