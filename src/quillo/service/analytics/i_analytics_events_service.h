#pragma once

#include <string_view>

#include "tamsel/core/i_service.h"

namespace Velkor::Quillo::Service {

struct EventDefinition;
class Facts;

/// Builds the events of the catalogue, AnalyticsEvents, and hands them to the dispatcher.
class IAnalyticsEventsService : public virtual Tamsel::Core::IService, public virtual Tamsel::Core::IBootable {
public:
    /// Looks the dispatcher up. An event that is tracked before this is lost.
    virtual void LoadAnalytics() = 0;

    /// Never throws: a failure is logged under the builder's name. `nameSuffix` completes the name of an event that
    /// belongs to a family.
    virtual void Track(const EventDefinition& definition, const Facts& facts, std::string_view nameSuffix = {}) = 0;
};

}  // namespace Velkor::Quillo::Service
