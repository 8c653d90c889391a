/*
 * Lists the fields of the animation data for reflection, tells which data types are positions, and
 * builds two ready-made fades. Each fade replaces the whole timeline list with one timeline for
 * opacity and one for the interactable switch.
 */
#include "tamsel/corvex/kinem/object_animation_data.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

constexpr float PresetFadeSeconds = 0.5f;

}  // namespace

FIELD_TABLE(ObjectAnimationData::Value, (), ValueBool, ValueFloat, ValueVector3, ValueVector2, ValueColor, FillColor,
            OutlineColor, DsSolidPreset, DsTextPreset);
// MaterialPropertyName is not listed, since the converter fills it from the timeline.
FIELD_TABLE(ObjectAnimationData::TimelineSegment, (), Value, Delay, Duration, EaseType, AnimationCurve);
FIELD_TABLE(ObjectAnimationData::TimelineData, (), DataType, HasStartingValue, Absolute, MaterialPropertyName,
            StartingValue, TimelineSegmentList);
FIELD_TABLE(ObjectAnimationData, (), ObjectType, ObjectName, (Obj, Optional), TimelineDataList);

bool IsPosition(DataType type) {
    using enum DataType;
    return type == AnchoredPosition || type == Position || type == AnchoredPositionX || type == AnchoredPositionY ||
           type == ShiftX || type == ShiftY;
}

void ObjectAnimationData::SetPresetFadeIn() {
    // The value is a factor of the rest opacity, so an object that rests at 0.8 fades from 0 to
    // 0.8.
    const TimelineSegment show{
        .Value = {.ValueBool = true, .ValueFloat = 1}, .Duration = PresetFadeSeconds, .EaseType = EaseType::OutCirc};
    ObjectType = Kinem::ObjectType::Main;
    TimelineDataList = {{.DataType = DataType::Fade, .HasStartingValue = true, .TimelineSegmentList = {show}},
                        {.DataType = DataType::Interactable, .HasStartingValue = true, .TimelineSegmentList = {show}}};
}

void ObjectAnimationData::SetPresetFadeOut() {
    const TimelineSegment hide{.Duration = PresetFadeSeconds, .EaseType = EaseType::OutCirc};
    // Has no duration, so the object stops being interactable at once, while the fade still takes
    // its half second.
    const TimelineSegment disable{.EaseType = EaseType::OutCirc};
    ObjectType = Kinem::ObjectType::Main;
    TimelineDataList = {{.DataType = DataType::Fade, .TimelineSegmentList = {hide}},
                        {.DataType = DataType::Interactable, .TimelineSegmentList = {disable}}};
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
