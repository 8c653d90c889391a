#pragma once

#include <string>

#include "tamsel/plugins/cloud_platform/i_cloud_platform_manager.h"

namespace Velkor::Tamsel::Plugins {

/// The base of what holds its data back until the cloud platform has a result and the player is known.
class CloudServiceClient : public virtual Object {
protected:
    explicit CloudServiceClient(ICloudPlatformManager& cloudPlatform);

    // One of these is called, once.
    virtual void OnEnabled(const std::string& userId) = 0;
    virtual void OnPlatformFailed() = 0;

private:
    void TryEnable();

    CloudPlatformStatus Status_ = CloudPlatformStatus::Unknown;
    std::string UserId_;
    bool Settled_ = false;
};

}  // namespace Velkor::Tamsel::Plugins
