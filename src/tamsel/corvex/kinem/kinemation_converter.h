#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "tamsel/corvex/kinem/animation_extra_attr.h"
#include "tamsel/corvex/kinem/kinemation.h"
#include "tamsel/corvex/kinem/obj_info_and_components.h"

namespace Velkor::Tamsel::Corvex::Kinem {

struct AnimatedProperty;
struct TimelineTarget;

/// Turns animation steps into tweens. It keeps one sequence for each animation id, and every Setup adds to that of
/// AnimId, so one step must be converted wholly before the next is opened.
class KinemationConverter {
public:
    using Curves = DynamicPositionKinemation::MoveToTargetAnimationCurves;

    /// One flight, with its times scaled and its curves drawn. What has no curves stays as it is.
    struct Flight {
        float Delay = 0;
        float Duration = 0;
        const Curves* Move = nullptr;
        const Curves* Scale = nullptr;
        const AnimationCurve* Rotation = nullptr;
    };

    int AnimId = 0;

    /// Opens the sequence of that id, and makes it the one to add to.
    void Setup(int animId, bool autoPlay, Action<> onComplete, int loops);

    // These write starting values at once.
    static void SetInitialState(const AnimAttr& attr);
    static void SetStartValue(const AnimAttr& attr, const ObjectAnimationData::TimelineData& timelineData);
    static void SetupDynamicPositionInitialState(const AnimationExtraAttr& extra, const ObjInfoAndComponents& main,
                                                 bool canMatchScale, bool canMatchRotation);
    static void SetupDynamicBorderAnimationInitialState(const ObjInfoAndComponents& entry, const KinemationSetup& step);

    void SetupKinemation(const AnimAttr& attr);
    void SetupDynamicPosition(const Ref<AnimationExtraAttr>& extra, const ObjInfoAndComponents& main,
                              const Flight& flight);
    void SetupDynamicBorderAnimation(const ObjInfoAndComponents& entry, const KinemationSetup& step);
    /// Reports the running number `callbackLoops` times, and then the last.
    void SetupValueAnimation(const Ref<AnimationExtraAttr>& extra, float intervalDuration, float startValue,
                             float addedAmount, int callbackLoops);
    void SetupCustomCallback(Action<> callback, float delay);

    // These pass over ids that they do not know.
    void Play(int animId);
    void Pause(int animId);
    void Kill(int animId);

private:
    /// An empty handle, which takes nothing, when AnimId was never opened.
    Sequence CurrentSequence() const;
    void AddSegment(const AnimatedProperty& property, const AnimAttr& attr, const TimelineTarget& target,
                    const ObjectAnimationData::TimelineSegment& segment);

    std::map<int, Sequence> CreatedSequences_;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
