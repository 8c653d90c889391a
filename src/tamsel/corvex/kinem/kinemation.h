#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tamsel/corvex/kinem/object_animation_data.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// An animation asset. Durations are in seconds, before a step's time scale.
class KinemationBase : public IValidated {
    REFLECTED(KinemationBase);

public:
    std::string Id;
    std::string Name;

    virtual float GetTotalDuration() const = 0;
    virtual float GetTotalDuration([[maybe_unused]] int overriddenLoop) const { return GetTotalDuration(); }

    virtual bool HasTransformPositionAnimation() const { return false; }
    virtual bool HasTransformRotationAnimation() const { return false; }
    virtual bool HasTransformScaleAnimation() const { return false; }
    bool HasTransformAnimation() const;
};

/// An asset that is made of timelines.
class TimelineKinemation : public KinemationBase {
    REFLECTED(TimelineKinemation);

public:
    std::vector<ObjectAnimationData> ObjectAnimationDataList;

    bool HasTransformPositionAnimation() const override;
    bool HasTransformRotationAnimation() const override;
    bool HasTransformScaleAnimation() const override;

protected:
    /// When the last segment ends.
    float PassDuration() const;

private:
    bool Animates(bool (*matches)(DataType)) const;
};

/// The ordinary animation.
class Kinemation : public TimelineKinemation {
    REFLECTED(Kinemation);

public:
    NESTED_ENUM(Preset, FadeIn = 0, FadeOut = 1);

    /// A step that plays the asset goes by its own count.
    int Loops = 1;

    float GetTotalDuration() const override { return GetTotalDuration(Loops); }
    /// An endless animation measures one pass.
    float GetTotalDuration(int overriddenLoop) const override;

    void AddPreset(Preset preset);
};

/// Counts from one number to another while its timelines loop.
class DynamicValueKinemation : public TimelineKinemation {
    REFLECTED(DynamicValueKinemation);

public:
    float AmountPerLoop = 1;
    /// Seconds of counting for each loop.
    float LoopDuration = 0;
    // For authors only: they do not bound the count.
    int MinLoops = 0;
    int MaxLoops = 0;

    using KinemationBase::GetTotalDuration;
    /// Of the timelines alone, since the count depends on the numbers.
    float GetTotalDuration() const override { return PassDuration(); }

    void OnValidate(std::vector<std::string>& problems) override;
};

/// Flies the main object to a target that code chooses. Each flight draws its curves at random from the lists.
class DynamicPositionKinemation : public KinemationBase {
    REFLECTED(DynamicPositionKinemation);

public:
    struct MoveToTargetAnimationCurves {
        REFLECTED(MoveToTargetAnimationCurves);

        AnimationCurve AnimationCurveX;
        AnimationCurve AnimationCurveY;
        AnimationCurve AnimationCurveZ;

        const AnimationCurve& OfAxis(int axis) const;
    };

    float Delay = 0;
    float Duration = 0;
    /// Makes Duration the time for one unit of distance.
    bool DurationByDistance = false;
    bool IgnoreZ = false;
    std::vector<MoveToTargetAnimationCurves> MoveToTargetAnimationCurveList;
    bool MatchScale = false;
    std::vector<MoveToTargetAnimationCurves> MatchScaleAnimationCurveList;
    bool MatchRotation = false;
    std::vector<AnimationCurve> MatchRotationAnimationCurveList;

    using KinemationBase::GetTotalDuration;
    float GetTotalDuration() const override { return Duration; }

    void OnValidate(std::vector<std::string>& problems) override;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
