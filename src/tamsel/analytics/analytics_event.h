#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/decimal.h"
#include "base/ordered_map.h"
#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Tamsel::Analytics {

/// The value of one parameter: a text for every sink and, when it was made from a number, that number as well.
class AnalyticsEventParameterValue : public DataMapper::IValueObject {
public:
    REFLECTED(AnalyticsEventParameterValue);

    AnalyticsEventParameterValue() = default;
    AnalyticsEventParameterValue(std::optional<std::string> text);
    AnalyticsEventParameterValue(std::string text);
    AnalyticsEventParameterValue(const char* text);
    AnalyticsEventParameterValue(int number);
    AnalyticsEventParameterValue(std::int64_t number);
    AnalyticsEventParameterValue(double number);
    AnalyticsEventParameterValue(float number);
    AnalyticsEventParameterValue(Decimal number);
    /// A flag is reported as "True" or as 1, depending on the event.
    AnalyticsEventParameterValue(bool) = delete;

    bool IsLong() const { return LongValue.has_value(); }
    bool IsDouble() const { return DoubleValue.has_value(); }

    /// Numbers are written in the invariant culture.
    std::optional<std::string> Value;
    std::optional<double> DoubleValue;
    std::optional<std::int64_t> LongValue;
};

using IAnalyticsEventParameterValue = AnalyticsEventParameterValue;
using AnalyticsParameters = OrderedMap<std::string, AnalyticsEventParameterValue>;

/// Something that happened, and which sinks are to hear of it: `New<AnalyticsEvent>("ad_show")->ToBi(true)`.
class AnalyticsEvent : public DataMapper::IRoot {
public:
    REFLECTED(AnalyticsEvent);

    AnalyticsEvent();
    explicit AnalyticsEvent(std::string name, AnalyticsParameters parameters = {});

    const AnalyticsParameters& Parameters() const { return parameters_; }

    Ref<AnalyticsEvent> ToAttribution(bool send);
    Ref<AnalyticsEvent> ToBi(bool send);
    Ref<AnalyticsEvent> ToSessionRecorder(bool send);
    Ref<AnalyticsEvent> ToAttributionAdRevenue(bool send);

    /// Several lines, for logs.
    std::string ToString() const;

    std::string Name;
    /// When it was made, in UTC.
    DateTime Date;
    bool SendToAttribution = false;
    /// To the game's own backend.
    bool SendToBi = false;
    bool SendToSessionRecorder = false;
    bool SendToAttributionAdRevenue = false;

private:
    AnalyticsParameters parameters_;
};

using IAnalyticsEvent = AnalyticsEvent;

}  // namespace Velkor::Tamsel::Analytics
