#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "platform/i_cloud_services.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/plugins/cloud_platform/cloud_service_client.h"

namespace Velkor::Tamsel::Plugins {

using ICloudAnalyticsSink = Analytics::IAnalyticsSink;

/// Sends every event, whatever its flags, to the cloud analytics service. Events may come from any thread.
class CloudAnalyticsSink : public ICloudAnalyticsSink, public CloudServiceClient {
public:
    explicit CloudAnalyticsSink(const Ref<ICloudPlatformManager>& cloudPlatform);

    bool Supported() const { return true; }

    void TrackEvent(const Ref<Analytics::AnalyticsEvent>& event) override;
    void TakeDown() override;

private:
    struct CloudAnalyticsEvent {
        std::string Name;
        std::vector<Platform::AnalyticsParameter> Parameters;
    };

    void OnEnabled(const std::string& userId) override;
    void OnPlatformFailed() override;

    Ref<Platform::ICloudAnalytics> Service_;
    std::mutex Mutex_;
    bool Enabled_ = false;
    /// Absent once nothing is held back any more.
    std::optional<std::vector<CloudAnalyticsEvent>> Events_;
};

}  // namespace Velkor::Tamsel::Plugins
