/*
 * Builds analytics events and their parameter values. A value made from a number keeps a text and
 * the number itself, as a double or a 64-bit integer, so that a sink can take the form it needs.
 * An event gets its parameters when it is made, and is then marked for its sinks through calls
 * that change it in place.
 */
#include "tamsel/analytics/analytics_event.h"

#include <utility>

#include "base/field_table.h"
#include "base/format.h"

namespace Velkor::Tamsel::Analytics {

FIELD_TABLE(AnalyticsEventParameterValue, (), Value, DoubleValue, LongValue);
FIELD_TABLE(AnalyticsEvent, (), Id, Name, Date, (parameters_, "_parameters"), SendToAttribution, SendToBi,
            SendToSessionRecorder, SendToAttributionAdRevenue);

AnalyticsEventParameterValue::AnalyticsEventParameterValue(std::optional<std::string> text) : Value(std::move(text)) {}

AnalyticsEventParameterValue::AnalyticsEventParameterValue(std::string text) : Value(std::move(text)) {}

AnalyticsEventParameterValue::AnalyticsEventParameterValue(const char* text) : Value(text) {}

AnalyticsEventParameterValue::AnalyticsEventParameterValue(int number)
    : Value(Strings::From(number)), LongValue(number) {}

AnalyticsEventParameterValue::AnalyticsEventParameterValue(std::int64_t number)
    : Value(Strings::From(number)), LongValue(number) {}

AnalyticsEventParameterValue::AnalyticsEventParameterValue(double number)
    : Value(Strings::From(number)), DoubleValue(number) {}

// The float is widened, so 0.1f is kept as roughly 0.100000001.
AnalyticsEventParameterValue::AnalyticsEventParameterValue(float number)
    : Value(Strings::From(number)), DoubleValue(number) {}

// The double may round digits that the decimal holds.
AnalyticsEventParameterValue::AnalyticsEventParameterValue(Decimal number)
    : Value(number.ToString()), DoubleValue(number.ToDouble()) {}

// Leaves the name, date and parameters at their defaults; only the other constructor stamps the
// time.
AnalyticsEvent::AnalyticsEvent() {
    Id = Guid::NewGuid();
}

AnalyticsEvent::AnalyticsEvent(std::string name, AnalyticsParameters parameters)
    : Name(std::move(name)), Date(DateTime::UtcNow()), parameters_(std::move(parameters)) {
    Id = Guid::NewGuid();
}

// Returns the same event, so that calls can be chained. The flags have to be set before the event
// is tracked, since a sink may read them at that moment.
Ref<AnalyticsEvent> AnalyticsEvent::ToAttribution(bool send) {
    SendToAttribution = send;
    return this;
}

Ref<AnalyticsEvent> AnalyticsEvent::ToBi(bool send) {
    SendToBi = send;
    return this;
}

Ref<AnalyticsEvent> AnalyticsEvent::ToSessionRecorder(bool send) {
    SendToSessionRecorder = send;
    return this;
}

Ref<AnalyticsEvent> AnalyticsEvent::ToAttributionAdRevenue(bool send) {
    SendToAttributionAdRevenue = send;
    return this;
}

std::string AnalyticsEvent::ToString() const {
    std::string text = "AnalyticsEvent: {\n";
    text += Strings::Format("    Name: '{0}',\n", Name);
    // The date follows the current culture, so the text can differ from one machine to another.
    text += Strings::Format(Culture::Current(), "    Date: '{0}',\n", Date);
    if (parameters_.empty()) return text + "    Parameters: {}\n}";

    text += "    Parameters: {\n";
    for (const auto& [key, parameter] : parameters_) {
        text += Strings::Format("        '{0}': '{1}'\n", key, parameter.Value);
    }
    return text + "    }\n}";
}

}  // namespace Velkor::Tamsel::Analytics
