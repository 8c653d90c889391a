#pragma once

#include "base/enum.h"
#include "quillo/service/notification/i_deep_link_service.h"
#include "tamsel/core/i_manager.h"

namespace Velkor::Quillo::Engine {

NAMED_ENUM(DeepLinkNavigationIntent, Unknown = 0, Home, Ranking, EventsHall, Collectible, Shop, Partida, Ladder,
           Profile, Marathon, Debug);

/// Knows where the notification that the player opened last leads. The screens decide when to go there.
class DeeplinkManager : public Tamsel::Core::IManager, public Service::IDeepLinkListener {
public:
    /// Reading it does not use it up.
    DeepLinkNavigationIntent Intent() const { return Intent_; }
    const Ref<Domain::IBaseQuilloNotification>& Notification() const { return Notification_; }
    /// There is somewhere to go, and the player is not in the middle of a game.
    bool Ready() const { return CanSwitchScene_ && Intent_ != DeepLinkNavigationIntent::Unknown; }
    void ResetIntent();

    void OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification) override;
    void OnSceneChanged(bool isGameplayScene) override { CanSwitchScene_ = !isGameplayScene; }

private:
    DeepLinkNavigationIntent Intent_ = DeepLinkNavigationIntent::Unknown;
    Ref<Domain::IBaseQuilloNotification> Notification_;
    bool CanSwitchScene_ = false;
};

using IDeeplinkManager = DeeplinkManager;

}  // namespace Velkor::Quillo::Engine
