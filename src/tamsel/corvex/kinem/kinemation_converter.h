#pragma once

#include "tamsel/corvex/kinem/animation_extra_attr.h"
#include "tamsel/corvex/kinem/kinemation.h"
#include "tamsel/corvex/kinem/obj_info_and_components.h"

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
#define QUILLO_KINEM_PROPERTY(name)                                                                              \
    virtual void name(float duration, float delay, const AnimAttr& attr, const TimelineSegment& timelineSegment, \
                      const Value& value);
    QUILLO_KINEM_PROPERTY(SetAnchorPos)
    QUILLO_KINEM_PROPERTY(SetAnchorMax)
    QUILLO_KINEM_PROPERTY(SetAnchorMin)
    QUILLO_KINEM_PROPERTY(SetAnchorPosX)
    QUILLO_KINEM_PROPERTY(SetAnchorPosY)
    QUILLO_KINEM_PROPERTY(SetSizeDelta)
    QUILLO_KINEM_PROPERTY(SetSpriteSize)
    QUILLO_KINEM_PROPERTY(SetRotation)
    QUILLO_KINEM_PROPERTY(SetScale)
    QUILLO_KINEM_PROPERTY(SetPosition)
    QUILLO_KINEM_PROPERTY(SetPositionX)
    QUILLO_KINEM_PROPERTY(SetPositionY)
    QUILLO_KINEM_PROPERTY(SetAnchorOffsetMax)
    QUILLO_KINEM_PROPERTY(SetAnchorOffsetMin)
    QUILLO_KINEM_PROPERTY(SetAnchorPivot)
    QUILLO_KINEM_PROPERTY(SetCanvasFade)
    QUILLO_KINEM_PROPERTY(SetImageFade)
    QUILLO_KINEM_PROPERTY(SetSpriteFade)
    QUILLO_KINEM_PROPERTY(SetTextFade)
    QUILLO_KINEM_PROPERTY(SetImageColor)
    QUILLO_KINEM_PROPERTY(SetSpriteColor)
    QUILLO_KINEM_PROPERTY(SetTextColor)
    QUILLO_KINEM_PROPERTY(SetGoActive)
    QUILLO_KINEM_PROPERTY(SetCanvasBlockActive)
    QUILLO_KINEM_PROPERTY(SetCanvasInteractableActive)
    QUILLO_KINEM_PROPERTY(SetMaterialColor)
    QUILLO_KINEM_PROPERTY(SetMaterialFloat)
    QUILLO_KINEM_PROPERTY(SetSpriteMaterialColor)
    QUILLO_KINEM_PROPERTY(SetSpriteMaterialFloat)
    QUILLO_KINEM_PROPERTY(SetLayoutElementIgnoreLayout)
    QUILLO_KINEM_PROPERTY(SetLayoutElementMinSize)
    QUILLO_KINEM_PROPERTY(SetLayoutElementPreferredSize)
    QUILLO_KINEM_PROPERTY(SetLayoutElementFlexibleSize)
    QUILLO_KINEM_PROPERTY(SetLayoutElementLayoutPriority)
    QUILLO_KINEM_PROPERTY(SetDsImageColor)
    QUILLO_KINEM_PROPERTY(SetDsImageSolidColor)
    QUILLO_KINEM_PROPERTY(SetDsTextColor)
    QUILLO_KINEM_PROPERTY(SetDsSpriteRendererColor)
    QUILLO_KINEM_PROPERTY(SetDsImageSolidPreset)
    QUILLO_KINEM_PROPERTY(SetDsTextPreset)
    /// ShiftX and ShiftY: a displacement from wherever the object's layout puts it.
    QUILLO_KINEM_PROPERTY(SetShiftX)
    QUILLO_KINEM_PROPERTY(SetShiftY)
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
