#pragma once

#include <string>

#include "base/enum.h"
#include "base/task.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Plugins {

NAMED_ENUM(CloudPlatformStatus, Unknown = 0, NotInitialized, Initializing, Initialized, InitializationFailed);

/// The one initialisation of the cloud platform, which push messaging, cloud analytics and crash reports all follow.
class ICloudPlatformManager : public virtual Core::IPluginManager {
public:
    /// Calls back when the initialisation has finished, whatever came of it.
    virtual void Initialize(Action<> callback) = 0;
    virtual Task<> Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void AddInitializeListener(Action<CloudPlatformStatus> listener) = 0;
    virtual void AddUserIdSetupListener(Action<const std::string&> listener) = 0;
    virtual void AddPreInitializeListener(Action<> listener) = 0;
    virtual void AddTakeDownListener(Action<> listener) = 0;
    virtual void TakeDown() = 0;
};

}  // namespace Velkor::Tamsel::Plugins
