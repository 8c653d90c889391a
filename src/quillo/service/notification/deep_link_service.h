#pragma once

#include "quillo/service/notification/i_deep_link_service.h"
#include "quillo/service/notification/i_notification_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

/// Set up before any screen listens, so that a screen's own callback already finds the intent.
class DeepLinkService : public Tamsel::Service::BaseService, public virtual IDeepLinkService {
public:
    using BaseService::BaseService;

    void Setup() override;
    void SetListener(Weak<IDeepLinkListener> listener) override { Listener_ = std::move(listener); }
    void SceneChanged(bool isGameplayScene) override;
    void TakeDown() override;

private:
    void OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification);

    Weak<IDeepLinkListener> Listener_;
    Weak<INotificationService> NotificationService_;
};

}  // namespace Velkor::Quillo::Service
