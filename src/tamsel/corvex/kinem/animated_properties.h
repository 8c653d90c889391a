#pragma once

#include <functional>
#include <vector>

#include "tamsel/corvex/kinem/obj_info_and_components.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// One timeline on its object.
struct TimelineTarget {
    ObjInfoAndComponents& Entry;
    const KinemationAttrs& Attrs;
    const ObjectAnimationData::TimelineData& Timeline;
};

/// How one kind of component takes the starting value of one DataType.
struct StartValue {
    using Value = ObjectAnimationData::Value;

    DataType Type;
    /// The component that has the property; null when the object has none that this row should set.
    std::function<Handle<Object>(const TimelineTarget&)> Find;
    /// Writes the value now.
    std::function<void(const TimelineTarget&, const Value&)> Set;
};

/// The rows of a type: one for each kind of component that it can set.
const std::vector<StartValue>& StartValuesOf(DataType type);

}  // namespace Velkor::Tamsel::Corvex::Kinem
