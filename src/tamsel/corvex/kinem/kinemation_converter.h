#pragma once

#include "tamsel/corvex/kinem/animation_extra_attr.h"
#include "tamsel/corvex/kinem/kinemation.h"
#include "tamsel/corvex/kinem/obj_info_and_components.h"

/// Calls X with the name of each property operation of KinemationConverter.
#define QUILLO_KINEM_PROPERTIES(X)    \
    X(SetAnchorPos)                   \
    X(SetAnchorMax)                   \
    X(SetAnchorMin)                   \
    X(SetAnchorPosX)                  \
    X(SetAnchorPosY)                  \
    X(SetSizeDelta)                   \
    X(SetSpriteSize)                  \
    X(SetRotation)                    \
    X(SetScale)                       \
    X(SetPosition)                    \
    X(SetPositionX)                   \
    X(SetPositionY)                   \
    X(SetAnchorOffsetMax)             \
    X(SetAnchorOffsetMin)             \
    X(SetAnchorPivot)                 \
    X(SetCanvasFade)                  \
    X(SetImageFade)                   \
    X(SetSpriteFade)                  \
    X(SetTextFade)                    \
    X(SetImageColor)                  \
    X(SetSpriteColor)                 \
    X(SetTextColor)                   \
    X(SetGoActive)                    \
    X(SetCanvasBlockActive)           \
    X(SetCanvasInteractableActive)    \
    X(SetMaterialColor)               \
    X(SetMaterialFloat)               \
    X(SetSpriteMaterialColor)         \
    X(SetSpriteMaterialFloat)         \
    X(SetLayoutElementIgnoreLayout)   \
    X(SetLayoutElementMinSize)        \
    X(SetLayoutElementPreferredSize)  \
    X(SetLayoutElementFlexibleSize)   \
    X(SetLayoutElementLayoutPriority) \
    X(SetDsImageColor)                \
    X(SetDsImageSolidColor)           \
    X(SetDsTextColor)                 \
    X(SetDsSpriteRendererColor)       \
    X(SetDsImageSolidPreset)          \
    X(SetDsTextPreset)                \
    X(SetShiftX)                      \
    X(SetShiftY)

namespace Velkor::Tamsel::Corvex::Kinem {

/// Turns the timelines of animation steps into operations on the sequence of AnimId: it knows which component each
/// DataType drives, where each segment ends, and how a step's time scale applies. Every property has an operation of
/// its own, which this class leaves empty; KinemationTweenConverter makes them tweens. One step must be converted
/// wholly before the next sequence is opened.
class KinemationConverter {
public:
    using Value = ObjectAnimationData::Value;
    using TimelineData = ObjectAnimationData::TimelineData;
    using TimelineSegment = ObjectAnimationData::TimelineSegment;
    using Curves = DynamicPositionKinemation::MoveToTargetAnimationCurves;
    /// One of the property operations below.
    using PropertyOperation = void (KinemationConverter::*)(float duration, float delay, const AnimAttr& attr,
                                                            const TimelineSegment& timelineSegment, const Value& value);

    virtual ~KinemationConverter() = default;

    int AnimId = 0;

    /// Opens the sequence of that id, and makes it the one to add to.
    void Setup(int animId, bool autoPlay, Action<> onComplete, int loops);

    /// Adds every timeline of the object's data to the open sequence.
    void SetupKinemation(const AnimAttr& attr);
    /// Converts one timeline on one component; false when the object lacks that component.
    bool CheckAndSeTimming(const Handle<Object>& component, const TimelineData& timelineData, const AnimAttr& attr,
                           PropertyOperation setupAnimation);
    /// Where one segment ends: its value as it stands, or relative to the object's rest state.
    static Value GetFinalValue(const Handle<Object>& component, const AnimAttr& attr,
                               const TimelineSegment& timelineSegment, const TimelineData& timelineData);

    // These write starting values at once.
    static void SetInitialState(const AnimAttr& attr);
    static void SetStartValue(const AnimAttr& attr, const TimelineData& timelineData);
    static void SetupDynamicPositionInitialState(const AnimationExtraAttr& animationExtraAttr,
                                                 const ObjInfoAndComponents& mainObjInfoAndComponents,
                                                 bool canMatchScale, bool canMatchRotation);
    static void SetupDynamicBorderAnimationInitialState(const ObjInfoAndComponents& entry, const KinemationSetup& step);

    /// A flight, with its times scaled. What has no curves stays as it is.
    void SetupDynamicPosition(const Ref<AnimationExtraAttr>& animationExtraAttr,
                              const ObjInfoAndComponents& mainObjInfoAndComponents, float delay, float duration,
                              const Curves* moveToTargetAnimationCurves, bool canMatchScale,
                              const Curves* scaleAnimationCurves, bool canMatchRotation,
                              const AnimationCurve* rotationAnimationCurve);
    /// Slides the object in from the step's border, or out past it; the slide's time is not scaled.
    void SetupDynamicBorderAnimation(const ObjInfoAndComponents& entry, const KinemationSetup& step);
    void SetupDynamicValueAnimation(const Ref<AnimationExtraAttr>& animationExtraAttr, float intervalDuration,
                                    float startValue, float addedAmount, int callbackLoops);
    void SetupCallback(Action<> callback, float delay);

    /// Opens the sequence of AnimId.
    virtual void SetAnim(bool autoPlay, Action<> onComplete, int loops);

    // The properties. Each takes the time-scaled duration and delay of a segment, and the value that it ends on.
    // ShiftX and ShiftY are a displacement from wherever the object's layout puts it.
#define QUILLO_KINEM_PROPERTY(name)                                                                              \
    virtual void name(float duration, float delay, const AnimAttr& attr, const TimelineSegment& timelineSegment, \
                      const Value& value);
    QUILLO_KINEM_PROPERTIES(QUILLO_KINEM_PROPERTY)
#undef QUILLO_KINEM_PROPERTY

    virtual void SetAnimPositionTarget(const ObjInfoAndComponents& objInfoAndComponents, float startDelay,
                                       float duration, const Curves* moveToTargetAnimationCurves,
                                       const Ref<AnimationExtraAttr>& extraAttr, bool canMatchScale,
                                       const Curves* scaleAnimationCurves, bool canMatchRotation,
                                       const AnimationCurve* rotationAnimationCurve);
    virtual void SetupBorderPositionAnimation(const ObjInfoAndComponents& objInfoAndComponents, Vector3 value,
                                              float duration);
    /// Reports the running number `callbackLoops` times, and then the last.
    virtual void SetupValueAnimation(const Ref<AnimationExtraAttr>& animationExtraAttr, float intervalDuration,
                                     float startValue, float addedAmount, int callbackLoops);
    virtual void SetupCustomCallback(Action<> callback, float delay);

    // These pass over ids that they do not know.
    virtual void Play(int animId);
    virtual void Pause(int animId);
    /// What is killed does not complete.
    virtual void Kill(int animId);
    virtual int GetTotalActiveTweens() const;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
