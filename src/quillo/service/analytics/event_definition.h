#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/guid.h"
#include "tamsel/analytics/analytics_event.h"

namespace Velkor::Quillo::Service {

using ParameterValue = Tamsel::Analytics::AnalyticsEventParameterValue;

/// Texts and numbers are reported as they are.
template <class T>
ParameterValue ToParameter(const T& value) {
    return ParameterValue(value);
}
/// "True" or "False".
ParameterValue ToParameter(bool flag);
ParameterValue ToParameter(const Guid& id);
/// "06/05/2024 14:03:09", month first.
ParameterValue ToParameter(DateTime date);
/// Its milliseconds, as text.
ParameterValue ToParameter(TimeSpan span);

/// A parameter of events. Keys are constants, told apart by their address: two may share a name on the wire.
struct AnalyticsKey {
    std::string_view Name;
};

/// What is known when an event happens: values by key, from which the event takes those that it reports.
class Facts {
public:
    Facts() = default;
    Facts(const AnalyticsKey& key, ParameterValue value);
    Facts(std::initializer_list<Facts> groups);

    /// The value that was given last. Throws KeyNotFoundError when none was.
    const ParameterValue& ValueOf(const AnalyticsKey& key) const;

private:
    std::vector<std::pair<const AnalyticsKey*, ParameterValue>> values_;
};

/// A key with the type of its values. Calling it states a fact: `Key::level(12)`.
template <class T>
struct TypedKey : AnalyticsKey {
    Facts operator()(const T& value) const { return Facts(*this, ToParameter(value)); }
};

/// Keys in order, written as keys and as other lists.
class KeyList {
public:
    template <class... Items>
    constexpr explicit KeyList(const Items&... items) {
        (Append(items), ...);
    }

    constexpr std::span<const AnalyticsKey* const> Keys() const { return {keys_.data(), count_}; }

private:
    /// As many parameters as the cloud analytics service takes for one event.
    static constexpr std::size_t Capacity = 25;

    constexpr void Append(const AnalyticsKey& key) { keys_.at(count_++) = &key; }
    constexpr void Append(const KeyList& list) {
        for (const AnalyticsKey* key : list.Keys()) Append(*key);
    }

    std::array<const AnalyticsKey*, Capacity> keys_{};
    std::size_t count_ = 0;
};

/// Who hears of an event, besides the cloud analytics service, which hears of all.
enum class Routing { Backend, Attribution, AttributionAndBackend };

/// One row of the event catalogue.
struct EventDefinition {
    /// What errors are logged under.
    std::string_view Builder;
    /// On the wire.
    std::string_view Name;
    Routing Route;
    KeyList Parameters;
};

}  // namespace Velkor::Quillo::Service
