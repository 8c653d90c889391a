/*
 * Answers questions about animation assets: how long they last, whether they touch the transform,
 * and what is wrong with their settings. The timeline assets get both the duration and the
 * transform tests by walking their nested lists of objects, timelines and segments on each call,
 * so nothing is cached that an edit could leave stale.
 */
#include "tamsel/corvex/kinem/kinemation.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Tamsel::Corvex::Kinem {

FIELD_TABLE(KinemationBase, (), Id, Name);
FIELD_TABLE(TimelineKinemation, (KinemationBase), ObjectAnimationDataList);
FIELD_TABLE(Kinemation, (TimelineKinemation), Loops);
FIELD_TABLE(DynamicValueKinemation, (TimelineKinemation), AmountPerLoop, LoopDuration, MinLoops, MaxLoops);
FIELD_TABLE(DynamicPositionKinemation::MoveToTargetAnimationCurves, (), AnimationCurveX, AnimationCurveY,
            AnimationCurveZ);
FIELD_TABLE(DynamicPositionKinemation, (KinemationBase), Delay, Duration, DurationByDistance, IgnoreZ,
            MoveToTargetAnimationCurveList, MatchScale, MatchScaleAnimationCurveList, MatchRotation,
            MatchRotationAnimationCurveList);

bool KinemationBase::HasTransformAnimation() const {
    return HasTransformPositionAnimation() || HasTransformRotationAnimation() || HasTransformScaleAnimation();
}

// True as soon as one timeline of any object has a type that the given test accepts; an asset
// without timelines animates nothing.
bool TimelineKinemation::Animates(bool (*matches)(DataType)) const {
    return Lists::Any(ObjectAnimationDataList, [matches](const ObjectAnimationData& data) {
        return std::ranges::any_of(data.TimelineDataList, matches, &ObjectAnimationData::TimelineData::DataType);
    });
}

bool TimelineKinemation::HasTransformPositionAnimation() const {
    // The converter uses the same IsPosition test to decide what IgnorePosition leaves out, so the
    // two agree on what counts as a position.
    return Animates(IsPosition);
}

bool TimelineKinemation::HasTransformRotationAnimation() const {
    return Animates([](DataType type) { return type == DataType::Rotation; });
}

bool TimelineKinemation::HasTransformScaleAnimation() const {
    return Animates([](DataType type) { return type == DataType::Scale; });
}

float TimelineKinemation::PassDuration() const {
    float end = 0;
    for (const auto& data : ObjectAnimationDataList) {
        for (const auto& timeline : data.TimelineDataList) {
            for (const auto& segment : timeline.TimelineSegmentList) {
                // Delays count from the start of the pass, so the latest end decides and not the
                // sum. Segments of 0.2 + 0.3 and 0 + 0.4 give 0.5. Without segments the result
                // stays 0.
                end = std::max(end, segment.Delay + segment.Duration);
            }
        }
    }
    return end;
}

float Kinemation::GetTotalDuration(int overriddenLoop) const {
    // A count of zero or below is measured as one pass: 0.5 seconds with 3 loops gives 1.5, and
    // with -1 loops 0.5.
    return PassDuration() * static_cast<float>(std::max(overriddenLoop, 1));
}

void Kinemation::AddPreset(Preset preset) {
    // Adds a new entry and leaves those already in the list as they are.
    ObjectAnimationData& data = ObjectAnimationDataList.emplace_back();
    if (preset == Preset::FadeIn) data.SetPresetFadeIn();
    if (preset == Preset::FadeOut) data.SetPresetFadeOut();
}

void DynamicValueKinemation::OnValidate(std::vector<std::string>& problems) {
    if (AmountPerLoop <= 0) problems.emplace_back("AmountPerLoop must be above 0");
}

const AnimationCurve& DynamicPositionKinemation::MoveToTargetAnimationCurves::OfAxis(int axis) const {
    // Whatever is neither 0 nor 1 gets the z curve.
    return axis == 0 ? AnimationCurveX : axis == 1 ? AnimationCurveY : AnimationCurveZ;
}

void DynamicPositionKinemation::OnValidate(std::vector<std::string>& problems) {
    // Flights draw from these lists, so an empty one would leave nothing to draw. The lists for
    // scale and rotation matter only when their switch is on.
    if (MoveToTargetAnimationCurveList.empty()) problems.emplace_back("a flight needs at least one set of curves");
    if (MatchScale && MatchScaleAnimationCurveList.empty()) problems.emplace_back("MatchScale needs curves");
    if (MatchRotation && MatchRotationAnimationCurveList.empty()) problems.emplace_back("MatchRotation needs curves");
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
