#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Analytics {

/// Hands every event to every sink, from the last that it was given to the first, on the caller's thread.
class AnalyticsService : public Service::BaseService, public IAnalyticsService {
public:
    AnalyticsService(const Service::ServiceUtils& serviceUtils, const std::vector<Ref<IAnalyticsSink>>& sinks);

    void Enable() override;
    void TrackEvent(const Ref<AnalyticsEvent>& event) override;
    void TakeDown() override;

private:
    using Events = std::vector<Ref<AnalyticsEvent>>;

    Events StartDelivering();
    void Deliver(const Ref<AnalyticsEvent>& event) const;

    /// In the order in which they are called.
    const std::vector<Ref<IAnalyticsSink>> sinks_;
    std::mutex mutex_;
    bool enabled_ = false;
    /// Absent once the dispatcher has been enabled.
    std::optional<Events> delayedEvents_ = Events();
};

/// The logger's place among the sinks. Events are deliberately kept out of the log.
class LoggerSink : public IAnalyticsSink {
public:
    void TrackEvent(const Ref<AnalyticsEvent>&) override {}
    void TakeDown() override {}
};

}  // namespace Velkor::Tamsel::Analytics
