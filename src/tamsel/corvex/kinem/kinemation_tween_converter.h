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
    QUILLO_KINEM_PROPERTY(SetShiftX)
    QUILLO_KINEM_PROPERTY(SetShiftY)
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
