#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "tamsel/corvex/kinem/kinemation_converter.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// Builds the animations as tweens: one sequence for each animation id, one tween for each segment, a callback for each
/// switch and each tick of a count.
class KinemationTweenConverter final : public KinemationConverter {
public:
    void SetAnim(bool autoPlay, Action<> onComplete, int loops) override;

#define QUILLO_KINEM_PROPERTY(name)                                                                      \
    void name(float duration, float delay, const AnimAttr& attr, const TimelineSegment& timelineSegment, \
              const Value& value) override;
    QUILLO_KINEM_PROPERTIES(QUILLO_KINEM_PROPERTY)
#undef QUILLO_KINEM_PROPERTY

    void SetAnimPositionTarget(const ObjInfoAndComponents& objInfoAndComponents, float startDelay, float duration,
                               const Curves* moveToTargetAnimationCurves, const Ref<AnimationExtraAttr>& extraAttr,
                               bool canMatchScale, const Curves* scaleAnimationCurves, bool canMatchRotation,
                               const AnimationCurve* rotationAnimationCurve) override;
    void SetupBorderPositionAnimation(const ObjInfoAndComponents& objInfoAndComponents, Vector3 value,
                                      float duration) override;
    void SetupValueAnimation(const Ref<AnimationExtraAttr>& animationExtraAttr, float intervalDuration,
                             float startValue, float addedAmount, int callbackLoops) override;
    void SetupCustomCallback(Action<> callback, float delay) override;

    void Play(int animId) override;
    void Pause(int animId) override;
    void Kill(int animId) override;
    int GetTotalActiveTweens() const override { return Tweens::ActiveCount(); }

    /// Whether the sequence of AnimId is open; nothing is built into one that is not.
    bool SeqExists() const;
    /// Eases the tween, repeats it `loops` times, and puts it into the sequence at `delay`.
    void CreateTween(const TimelineSegment& timelineSegment, float delay, int loops, const Tween& tween);
    static void SetTweenEase(const Tween& tween, const TimelineSegment& timelineSegment);
    /// A switch: the callback runs at `totalDuration`, and the whole sequence repeats `loops` times, since a callback
    /// cannot repeat by itself.
    void CreateCallBackTween(float totalDuration, int loops, Action<> callback);

private:
    Sequence Current() const { return CreatedSequences.at(AnimId); }
    void Switch(float duration, float delay, const AnimAttr& attr, const Handle<Object>& component, Action<> change);

    std::map<int, Sequence> CreatedSequences;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
