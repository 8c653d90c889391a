#pragma once

#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Analytics {

class AnalyticsEvent;

/// A destination of analytics events. It is offered all of them, and picks its own by their flags.
class IAnalyticsSink : public virtual Object {
public:
    virtual void TrackEvent(const Ref<AnalyticsEvent>& event) = 0;
    /// The sink ignores whatever comes later.
    virtual void TakeDown() = 0;
};

/// The dispatcher through which every event passes. It holds them back until the player is known.
class IAnalyticsService : public virtual Core::IService {
public:
    /// Starts delivery, with the events held back so far, newest first. It can be done only once.
    virtual void Enable() = 0;
    /// A sink that throws keeps the event from those after it, and the error reaches the caller.
    virtual void TrackEvent(const Ref<AnalyticsEvent>& event) = 0;
    virtual void TakeDown() = 0;
};

}  // namespace Velkor::Tamsel::Analytics
