#pragma once

#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Turns an opened notification into a place to go.
class IDeepLinkListener : public virtual Object {
public:
    virtual void OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification) = 0;
    virtual void OnSceneChanged(bool isGameplayScene) = 0;
};

/// Passes the notifications that the player opened to the deep-link listener.
class IDeepLinkService : public virtual IService, public virtual IBootable {
public:
    virtual void Setup() = 0;
    virtual void SetListener(Weak<IDeepLinkListener> listener) = 0;
    virtual void SceneChanged(bool isGameplayScene) = 0;
    virtual void TakeDown() = 0;
};

}  // namespace Velkor::Quillo::Service
