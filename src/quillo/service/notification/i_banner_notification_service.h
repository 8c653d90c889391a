#pragma once

#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// The banner that shows push notifications inside the game.
class IBannerNotificationListener : public virtual Object {
public:
    virtual void OnReceived(const Ref<Domain::IBaseQuilloNotification>& notification) = 0;
};

/// Passes push notifications to the banner.
class IBannerNotificationService : public virtual IService, public virtual IBootable {
public:
    virtual void SetupListeners() = 0;
    virtual void TakeDown() = 0;
};

}  // namespace Velkor::Quillo::Service
