/*
 * Converts values to the form in which events report them, and stores and finds facts by key.
 */
#include "quillo/service/analytics/event_definition.h"

#include "base/format.h"
#include "base/lists.h"

namespace Velkor::Quillo::Service {

ParameterValue ToParameter(bool flag) {
    return Strings::From(flag);
}

ParameterValue ToParameter(const Guid& id) {
    return id.ToString();
}

ParameterValue ToParameter(DateTime date) {
    return date.ToString("MM/dd/yyyy HH:mm:ss");
}

ParameterValue ToParameter(TimeSpan span) {
    return Strings::From(span.TotalMilliseconds());
}

Facts::Facts(const AnalyticsKey& key, ParameterValue value) {
    values_.emplace_back(&key, std::move(value));
}

Facts::Facts(std::initializer_list<Facts> groups) {
    // Groups are joined in the order given, so a later one overrides an earlier one when ValueOf
    // searches from the back: level(3) then level(4) reads as 4.
    for (const Facts& group : groups) Lists::Append(values_, group.values_);
}

// The reference points into this Facts and lasts no longer than it does.
const ParameterValue& Facts::ValueOf(const AnalyticsKey& key) const {
    for (auto fact = values_.rbegin(); fact != values_.rend(); ++fact) {
        if (fact->first == &key) return fact->second;
    }
    throw KeyNotFoundError(Strings::Format("No value was given for the parameter \"{0}\".", key.Name));
}

}  // namespace Velkor::Quillo::Service
