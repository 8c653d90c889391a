#pragma once

#include <string>

#include "base/task.h"
#include "tamsel/core/i_service.h"
#include "tamsel/plugins/notification/notification.h"

namespace Velkor::Tamsel::Plugins {

/// The messages that the server pushes to this device.
class IPushMessagingManager : public virtual Core::IPluginManager {
public:
    /// Empty when there is none to be had. Fails until the cloud platform has reported its status.
    virtual Task<std::string> GetToken() = 0;
    virtual void AddMessageReceivedListener(const Weak<INotificationReceivedListener>& listener) = 0;
};

}  // namespace Velkor::Tamsel::Plugins
