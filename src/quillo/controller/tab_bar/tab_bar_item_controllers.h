#pragma once

#include <optional>
#include <utility>

#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "tamsel/tab_system/base_tab_bar_item_controller.h"

namespace Velkor::Quillo::Domain {
class PlayerLocal;
}
namespace Velkor::Quillo::Engine {
class IAudioManager;
}
namespace Velkor::Quillo::Service {
class ICollectibleService;
class IConfigService;
class IEventsHallService;
class IPartidaService;
class IQuilloAdService;
}  // namespace Velkor::Quillo::Service
namespace Velkor::Quillo::View {
class TabBarItemView;
}

namespace Velkor::Quillo::Controller {

class CircleNotificationController;
class GameplayToolTipController;
class NavigationScene;
class TabBarController;

/// What every tab is given. The services, the tooltip and the bar are reached through the scene.
class QuilloTabBarItemContext : public Tamsel::TabSystem::ITabBarItemContext {
public:
    explicit QuilloTabBarItemContext(Handle<NavigationScene> scene) : Scene(std::move(scene)) {}

    const Handle<NavigationScene> Scene;
};

/// What the collectibles' tab is given besides: the bar, the service whose new items it counts, and the tooltip.
class CollectibleTabBarItemContext : public QuilloTabBarItemContext {
public:
    explicit CollectibleTabBarItemContext(const Handle<NavigationScene>& scene);

    const Handle<Controller::TabBarController> TabBarController;
    const Ref<Service::ICollectibleService> CollectibleService;
    const Handle<GameplayToolTipController> ToolTipController;
};

/// One of the five tabs, with its badge. A tab that belongs to a feature is locked until the feature opens.
class BaseQuilloTabBarItemController
    : public Tamsel::TabSystem::WithContext<QuilloTabBarItemContext, Tamsel::TabSystem::BaseTabBarItemController> {
    REFLECTED(BaseQuilloTabBarItemController);

public:
    /// The navigation scene asks each tab for its context.
    virtual Ref<QuilloTabBarItemContext> CreateContext(const Handle<NavigationScene>& scene) const {
        return New<QuilloTabBarItemContext>(scene);
    }
    virtual NavigationIntent Intent() const = 0;
    /// The number for the badge, as things stand.
    virtual int CalculateNotifications() const = 0;
    /// The badge hides for an amount below 1.
    void ShowNotifications(int amount);
    void RefreshNotifications() { ShowNotifications(CalculateNotifications()); }
    // Whether flying rewards may aim at it.
    void EnableTabBar();
    void DisableTabBar();
    /// The page that the scene should copy ahead, in quiet frames, so that a tap on the tab takes a page already made;
    /// null for a tab that does not ask for it. Only the tabs whose first frames are costly ask, since every copy
    /// waiting for its tap takes memory.
    Handle<Tamsel::TabSystem::BaseTabPageController> PageToPrepare() const {
        return PreparePageAhead_ ? TabPageControllerTemplate() : nullptr;
    }

protected:
    using PageTemplate = Handle<Tamsel::TabSystem::BaseTabPageController>;

    virtual std::optional<Domain::FeatureType> RequiredFeature() const { return std::nullopt; }
    bool IsUnlocked() const;
    NavigationScene& Scene() const;

    PageTemplate TabPageControllerTemplate() const override { return Page_; }
    void OnInit() override;
    /// The badge shows the amount when it is above 0; the padlock shows until the tab is enabled.
    void Setup(int actualNotificationAmount);

private:
    Handle<Button> TabButton() const override { return TabButton_; }
    Handle<Button> TabDisabledButton() const override { return TabDisabledButton_; }
    bool CanEnable() override { return IsUnlocked(); }
    void OnSelect() override;
    void OnUnselect() override;
    void OnDisabledTabClick() override;
    void OnShowNotification(int amount) override;
    void OnHideNotification() override;

    PageTemplate Page_;
    bool PreparePageAhead_ = false;
    Handle<Button> TabButton_;
    Handle<Button> TabDisabledButton_;
    Handle<View::TabBarItemView> TabBarItemView_;
    Handle<CircleNotificationController> TabNotificationController_;
};

/// Its badge counts the collectibles that the player has not looked at yet.
class CollectibleTabBarItemController : public BaseQuilloTabBarItemController {
    REFLECTED(CollectibleTabBarItemController);

public:
    Ref<QuilloTabBarItemContext> CreateContext(const Handle<NavigationScene>& scene) const override {
        return New<CollectibleTabBarItemContext>(scene);
    }
    NavigationIntent Intent() const override { return NavigationIntent::Collectible; }
    int CalculateNotifications() const override;
    void OnCollectiblesUpdate() { RefreshNotifications(); }

private:
    void OnInit() override;
    void OnDestroy() override;

    Ref<Service::ICollectibleService> CollectibleService_;
};

/// What the events' tab is given besides: the feature that opens it, the services whose events its badge counts, the
/// bar and the tooltip.
class EventsHallTabBarItemContext : public QuilloTabBarItemContext {
public:
    explicit EventsHallTabBarItemContext(const Handle<NavigationScene>& scene);

    const Handle<Engine::IAudioManager> AudioManager;
    const Ref<Domain::PlayerLocal> PlayerLocal;
    const Ref<Domain::IFeature> EventosFeature;
    const Handle<Controller::TabBarController> TabBarController;
    const Ref<Service::IDailyGoalService> DailyGoalService;
    const Ref<Service::IEventsHallService> EventsHallService;
    const Handle<GameplayToolTipController> ToolTipController;
};

/// Its badge counts the events that want attention: the daily prize to collect, the ladders not started and a new
/// marathon. It is told at once when the daily prize has been collected.
class EventsHallTabBarItemController : public BaseQuilloTabBarItemController, public Service::IDailyGoalListener {
    REFLECTED(EventsHallTabBarItemController);

public:
    Ref<QuilloTabBarItemContext> CreateContext(const Handle<NavigationScene>& scene) const override {
        return New<EventsHallTabBarItemContext>(scene);
    }
    NavigationIntent Intent() const override { return NavigationIntent::EventsHall; }
    int CalculateNotifications() const override;
    void OnDailyCollect() override;

private:
    const EventsHallTabBarItemContext& EventsContext() const { return *Context().Cast<EventsHallTabBarItemContext>(); }
    std::optional<Domain::FeatureType> RequiredFeature() const override { return Domain::FeatureType::AbaEventos; }
    bool CanEnable() override;
    void OnInit() override;
    void OnDestroy() override;

    Ref<Service::IDailyGoalService> DailyGoalService_;
};

/// What the home's tab is given besides: the bar, the matches whose turns it counts, and the configuration that
/// chooses its page.
class HomeTabBarItemContext : public QuilloTabBarItemContext {
public:
    explicit HomeTabBarItemContext(const Handle<NavigationScene>& scene);

    const Handle<Controller::TabBarController> TabBarController;
    const Ref<Service::IPartidaService> PartidaService;
    const Ref<Service::IConfigService> ConfigService;
};

/// Its badge counts the matches that wait for the player. The server's configuration chooses between two pages.
class HomeTabBarItemController : public BaseQuilloTabBarItemController {
    REFLECTED(HomeTabBarItemController);

public:
    Ref<QuilloTabBarItemContext> CreateContext(const Handle<NavigationScene>& scene) const override {
        return New<HomeTabBarItemContext>(scene);
    }
    NavigationIntent Intent() const override { return NavigationIntent::Home; }
    int CalculateNotifications() const override;

private:
    PageTemplate TabPageControllerTemplate() const override;
    void OnInit() override;
    void OnSelectedTabClick() override;

    const HomeTabBarItemContext& HomeContext() const { return *Context().Cast<HomeTabBarItemContext>(); }

    PageTemplate DefaultTabBarPageController_;
    PageTemplate VariationTabBarPageController_;
    bool UseVariantTabBar_ = false;
};

/// What the ranking's tab is given besides: the feature that opens it, for the local player.
class RankingTabBarItemContext : public QuilloTabBarItemContext {
public:
    explicit RankingTabBarItemContext(const Handle<NavigationScene>& scene);

    const Handle<Engine::IAudioManager> AudioManager;
    const Ref<Domain::PlayerLocal> PlayerLocal;
    const Ref<Domain::IFeature> AbaRankingFeature;
    const Handle<GameplayToolTipController> ToolTipController;
};

/// Its badge never shows.
class RankingTabBarItemController : public BaseQuilloTabBarItemController {
    REFLECTED(RankingTabBarItemController);

public:
    Ref<QuilloTabBarItemContext> CreateContext(const Handle<NavigationScene>& scene) const override {
        return New<RankingTabBarItemContext>(scene);
    }
    NavigationIntent Intent() const override { return NavigationIntent::Ranking; }
    int CalculateNotifications() const override { return 0; }

private:
    std::optional<Domain::FeatureType> RequiredFeature() const override { return Domain::FeatureType::AbaRanking; }
    bool CanEnable() override;
};

/// What the shop's tab is given besides: the bar, and the ads whose free coins its badge announces.
class ShopTabBarItemContext : public QuilloTabBarItemContext {
public:
    explicit ShopTabBarItemContext(const Handle<NavigationScene>& scene);

    const Handle<Controller::TabBarController> TabBarController;
    const Ref<Service::IQuilloAdService> AdService;
};

/// Its badge shows while an ad can be watched for free coins.
class ShopTabBarItemController : public BaseQuilloTabBarItemController {
    REFLECTED(ShopTabBarItemController);

public:
    Ref<QuilloTabBarItemContext> CreateContext(const Handle<NavigationScene>& scene) const override {
        return New<ShopTabBarItemContext>(scene);
    }
    NavigationIntent Intent() const override { return NavigationIntent::Shop; }
    int CalculateNotifications() const override;
    void OnRewardedUpdate();

private:
    void OnInit() override;
    void OnDestroy() override;

    Ref<Service::IQuilloAdService> AdService_;
};

}  // namespace Velkor::Quillo::Controller
