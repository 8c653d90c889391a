#include "tamsel/corvex/kinem/kinemation_converter.h"

#include <utility>

#include "base/rounding.h"
#include "tamsel/corvex/kinem/animated_properties.h"
#include "tamsel/corvex/kinem/kinem_logger.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

bool IsIgnored(DataType type, const KinemationAttrs& attrs) {
    return (attrs.IgnorePosition && IsPosition(type)) || (attrs.IgnoreRotation && type == DataType::Rotation) ||
           (attrs.IgnoreScale && type == DataType::Scale);
}

/// The rows that a timeline drives on its object.
std::vector<const AnimatedProperty*> DrivenProperties(const TimelineTarget& target) {
    const DataType type = target.Timeline.DataType;
    std::vector<const AnimatedProperty*> driven;
    if (!target.Entry.Transform || IsIgnored(type, target.Attrs)) return driven;
    for (const AnimatedProperty& property : PropertiesOf(type)) {
        if (property.Find(target)) driven.push_back(&property);
    }
    if (driven.empty()) {
        KinemLogger::Warning("KinemationConverter: No component of type '{}' on '{}'", EnumName(type),
                             target.Entry.ObjName);
    }
    return driven;
}

bool ComesIn(MoveFromBorderDirections direction) {
    return direction < MoveFromBorderDirections::ToUp;
}

/// The anchored position at which an object that is anchored to the step's border lies just outside it.
Vector2 BeyondBorder(const ObjInfoAndComponents& entry, const KinemationSetup& step) {
    using enum MoveFromBorderDirections;
    const Vector2 rest(entry.OriginalAnchoredPosition);
    const Vector2 distance = entry.Transform->Size() + step.BorderAnimOffset;
    switch (step.MoveFromBorderDirections) {
        case FromUp:
        case ToUp:
            return {rest.x, distance.y};
        case FromLeft:
        case ToLeft:
            return {-distance.x, rest.y};
        case FromDown:
        case ToDown:
            return {rest.x, -distance.y};
        case FromRight:
        case ToRight:
            return {distance.x, rest.y};
    }
    return Vector2(0);
}

Tween MoveAxis(const AnimationExtraAttr& extra, const AnyObject& object, int axis, float end, float seconds) {
    if (extra.UseAnchorPos) return (axis == 0 ? Tweens::AnchoredX : Tweens::AnchoredY)(object, end, seconds);
    return (extra.UseLocalPos ? Tweens::LocalPositionAxis : Tweens::PositionAxis)(object, axis, end, seconds);
}

}  // namespace

void KinemationConverter::Setup(int animId, bool autoPlay, Action<> onComplete, int loops) {
    AnimId = animId;
    const Sequence sequence = Tweens::NewSequence().SetLoops(loops).OnComplete(std::move(onComplete));
    if (!autoPlay) sequence.Pause();
    CreatedSequences_[AnimId] = sequence;
}

Sequence KinemationConverter::CurrentSequence() const {
    if (const auto found = CreatedSequences_.find(AnimId); found != CreatedSequences_.end()) return found->second;
    KinemLogger::Warning("KinemationConverter: No animation id = '{}' in dictionary!", AnimId);
    return {};
}

void KinemationConverter::SetInitialState(const AnimAttr& attr) {
    for (const auto& timeline : attr.ObjectAnimationData.TimelineDataList) SetStartValue(attr, timeline);
}

void KinemationConverter::SetStartValue(const AnimAttr& attr, const ObjectAnimationData::TimelineData& timelineData) {
    if (!timelineData.HasStartingValue) return;
    const TimelineTarget target{*attr.ObjInfoAndComponents, attr.KinemationAttrs, timelineData};
    for (const AnimatedProperty* property : DrivenProperties(target)) property->Set(target, timelineData.StartingValue);
}

void KinemationConverter::SetupKinemation(const AnimAttr& attr) {
    if (!CurrentSequence().IsActive()) return;
    for (const auto& timeline : attr.ObjectAnimationData.TimelineDataList) {
        const TimelineTarget target{*attr.ObjInfoAndComponents, attr.KinemationAttrs, timeline};
        for (const AnimatedProperty* property : DrivenProperties(target)) {
            for (const auto& segment : timeline.TimelineSegmentList) AddSegment(*property, attr, target, segment);
        }
    }
}

void KinemationConverter::AddSegment(const AnimatedProperty& property, const AnimAttr& attr,
                                     const TimelineTarget& target,
                                     const ObjectAnimationData::TimelineSegment& segment) {
    const float delay = target.Attrs.Scaled(segment.Delay);
    const float duration = property.KeepsDuration ? segment.Duration : target.Attrs.Scaled(segment.Duration);
    if (property.Animate) {
        const Tween tween = property.Animate(target, segment.Value, duration).SetLoops(attr.Loops);
        segment.EaseType == EaseType::Custom ? tween.SetEase(segment.AnimationCurve) : tween.SetEase(segment.EaseType);
        CurrentSequence().Insert(delay, tween);
        return;
    }
    // A callback cannot loop by itself, so the step's count goes to the whole sequence.
    const auto change = [&property, entry = attr.ObjInfoAndComponents, value = segment.Value] {
        property.Set({*entry, {}, {}}, value);
    };
    CurrentSequence().InsertCallback(delay + duration, Bind(property.Find(target), change)).SetLoops(attr.Loops);
}

void KinemationConverter::SetupDynamicPositionInitialState(const AnimationExtraAttr& extra,
                                                           const ObjInfoAndComponents& main, bool canMatchScale,
                                                           bool canMatchRotation) {
    if (!extra.HasFromTarget()) return;
    main.Transform->SetPosition(extra.GetFromTargetPosition());
    if (canMatchScale) main.Transform->SetLocalScale(extra.GetFromTargetScale());
    if (canMatchRotation) main.Transform->SetEulerAngles(extra.GetFromTargetRotation());
}

void KinemationConverter::SetupDynamicPosition(const Ref<AnimationExtraAttr>& extra, const ObjInfoAndComponents& main,
                                               const Flight& flight) {
    const Sequence sequence = CurrentSequence();
    if (!sequence.IsActive()) return;
    const Vector3 position = extra->GetToTargetPosition();
    const Vector3 scale = extra->GetToTargetScale();
    const auto add = [&](const Tween& tween, const AnimationCurve& curve) {
        sequence.Insert(flight.Delay, tween.SetEase(curve));
    };
    for (int axis = 0; flight.Move && axis < (extra->UseAnchorPos ? 2 : 3); ++axis) {
        add(MoveAxis(*extra, main.Transform, axis, position[axis], flight.Duration), flight.Move->OfAxis(axis));
    }
    for (int axis = 0; flight.Scale && axis < 3; ++axis) {
        add(Tweens::ScaleAxis(main.Transform, axis, scale[axis], flight.Duration), flight.Scale->OfAxis(axis));
    }
    if (flight.Rotation) {
        add(Tweens::Rotation(main.Transform, extra->GetToTargetRotation(), flight.Duration), *flight.Rotation);
    }
    sequence.AppendCallback([extra] { extra->OnEachTargetReached(); });
}

void KinemationConverter::SetupDynamicBorderAnimationInitialState(const ObjInfoAndComponents& entry,
                                                                  const KinemationSetup& step) {
    if (ComesIn(step.MoveFromBorderDirections)) entry.Transform->SetAnchoredPosition(BeyondBorder(entry, step));
}

void KinemationConverter::SetupDynamicBorderAnimation(const ObjInfoAndComponents& entry, const KinemationSetup& step) {
    const Sequence sequence = CurrentSequence();
    if (!sequence.IsActive()) return;
    const Vector2 end =
        ComesIn(step.MoveFromBorderDirections) ? Vector2(entry.OriginalAnchoredPosition) : BeyondBorder(entry, step);
    sequence.Insert(0, Tweens::AnchoredPosition(entry.Transform, end, step.BorderAnimDuration));
}

void KinemationConverter::SetupValueAnimation(const Ref<AnimationExtraAttr>& extra, float intervalDuration,
                                              float startValue, float addedAmount, int callbackLoops) {
    const Sequence sequence = CurrentSequence();
    if (!sequence.IsActive()) return;
    const Sequence ticks = Tweens::NewSequence();
    if (callbackLoops > 0) {
        const auto tick = [extra, addedAmount, running = startValue]() mutable {
            running += addedAmount;
            extra->UpdatedIntValue(FloorToInt(running));
            extra->UpdatedFloatValue(running);
        };
        ticks.AppendInterval(intervalDuration).AppendCallback(tick).SetLoops(callbackLoops);
    }
    ticks.OnComplete([extra] {
        extra->UpdatedIntValue(CeilToInt(extra->ToValue));
        extra->UpdatedFloatValue(extra->ToValue);
    });
    sequence.Insert(0, ticks);
}

void KinemationConverter::SetupCustomCallback(Action<> callback, float delay) {
    CurrentSequence().InsertCallback(delay, std::move(callback));
}

void KinemationConverter::Play(int animId) {
    if (const auto found = CreatedSequences_.find(animId); found != CreatedSequences_.end()) found->second.Play();
}

void KinemationConverter::Pause(int animId) {
    if (const auto found = CreatedSequences_.find(animId); found != CreatedSequences_.end()) found->second.Pause();
}

void KinemationConverter::Kill(int animId) {
    if (const auto entry = CreatedSequences_.extract(animId)) entry.mapped().Kill();
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
