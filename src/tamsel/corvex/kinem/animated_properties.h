#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "tamsel/corvex/kinem/obj_info_and_components.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// One timeline on its object.
struct TimelineTarget {
    ObjInfoAndComponents& Entry;
    const KinemationAttrs& Attrs;
    const ObjectAnimationData::TimelineData& Timeline;
};

/// How one kind of component takes one DataType.
struct AnimatedProperty {
    using Value = ObjectAnimationData::Value;

    DataType Type;
    /// The component that has the property; null when the object has none that this row should drive.
    std::function<Handle<Object>(const TimelineTarget&)> Find;
    /// Writes a value now: a starting value, or what a switch changes to.
    std::function<void(const TimelineTarget&, const Value&)> Set;
    /// Makes the tween to a segment's value; empty for a switch, which changes as its segment ends.
    std::function<Tween(const TimelineTarget&, const Value&, float seconds)> Animate{};
    /// Whether a step's time scale leaves the tween's length alone.
    bool KeepsDuration = false;
};

/// The rows of a type: one for each kind of component that it can drive.
const std::vector<AnimatedProperty>& PropertiesOf(DataType type);

}  // namespace Velkor::Tamsel::Corvex::Kinem
