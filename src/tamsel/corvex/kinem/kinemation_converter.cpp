/*
 * Translates animation data into calls of operations, which are empty here and get a duration, a
 * delay and a finished end value. SetupKinemation walks the timelines of one object and picks
 * component and operation by data type; CheckAndSeTimming then makes one call for each segment,
 * with the value that GetFinalValue works out. Relative values mostly build on the rest state
 * recorded in ObjInfoAndComponents, not on where the object happens to be. SetInitialState writes
 * starting values directly and apart from this. Flights, border moves, counting and callbacks
 * bypass the timelines and go to operations of their own.
 */
#include "tamsel/corvex/kinem/kinemation_converter.h"

#include <utility>

#include "tamsel/corvex/kinem/animated_properties.h"
#include "tamsel/corvex/kinem/kinem_logger.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using Converter = KinemationConverter;
using Entry = ObjInfoAndComponents;

// Asked both for the animation and for its starting value. If only one of them heeded it, an
// ignored property could be put at its start and never be animated away from it.
bool IsIgnored(DataType type, const KinemationAttrs& attrs) {
    return (attrs.IgnorePosition && IsPosition(type)) || (attrs.IgnoreRotation && type == DataType::Rotation) ||
           (attrs.IgnoreScale && type == DataType::Scale);
}

/// A component of the object, and the operation that animates it there.
struct Driver {
    // Returns the component as a plain Object handle, so that drivers for different component
    // types fit into one table.
    Handle<Object> (*Component)(const Entry&);
    Converter::PropertyOperation Operation;
};

// Taking the member as a template argument turns each instance into an ordinary function with the
// signature that a Driver stores.
template <class T, Handle<T> Entry::* member>
Handle<Object> Get(const Entry& entry) {
    return entry.*member;
}

constexpr auto Rect = &Get<RectTransform, &Entry::Transform>;
constexpr auto Group = &Get<CanvasGroup, &Entry::CanvasGroup>;
constexpr auto UiImage = &Get<Image, &Entry::Image>;
constexpr auto Sprite = &Get<SpriteRenderer, &Entry::SpriteRenderer>;
constexpr auto Label = &Get<TextLabel, &Entry::TextLabel>;
constexpr auto Element = &Get<LayoutElement, &Entry::LayoutElement>;
constexpr auto DsImageOf = &Get<DsImage, &Entry::DsImage>;
constexpr auto SolidOf = &Get<DsImageSolid, &Entry::DsImageSolid>;
constexpr auto DsSpriteOf = &Get<DsSpriteRenderer, &Entry::DsSpriteRenderer>;
constexpr auto DsTextOf = &Get<DsText, &Entry::DsText>;

/// What a timeline of each type drives: `first`, or `fallback` where the object lacks that; `also` as well.
struct Row {
    Driver First;
    // An absent driver is all null. Its Operation must be tested before Component is called, since
    // that pointer is null as well.
    Driver Fallback{};
    // Tried whether or not the first driver found its component, unlike the fallback.
    Driver Also{};
};

Row RowOf(DataType type) {
    using enum DataType;
    using C = Converter;
    switch (type) {
        case AnchoredPosition:
            return {{Rect, &C::SetAnchorPos}, {Rect, &C::SetPosition}};
        case AnchoredPositionX:
            return {{Rect, &C::SetAnchorPosX}, {Rect, &C::SetPositionX}};
        case AnchoredPositionY:
            return {{Rect, &C::SetAnchorPosY}, {Rect, &C::SetPositionY}};
        // The single-axis types can share the operation because GetFinalValue fills in the other
        // axis and always hands over a whole vector. The same goes for AnchorMin.
        case AnchorMax:
        case AnchorMaxX:
        case AnchorMaxY:
            return {{Rect, &C::SetAnchorMax}};
        case AnchorMin:
        case AnchorMinX:
        case AnchorMinY:
            return {{Rect, &C::SetAnchorMin}};
        case AnchorOffsetMax:
            return {{Rect, &C::SetAnchorOffsetMax}};
        case AnchorOffsetMin:
            return {{Rect, &C::SetAnchorOffsetMin}};
        case AnchorPivot:
            return {{Rect, &C::SetAnchorPivot}};
        case Rotation:
            return {{Rect, &C::SetRotation}};
        case Scale:
            return {{Rect, &C::SetScale}};
        case Position:
            return {{Rect, &C::SetPosition}};
        case ShiftX:
            return {{Rect, &C::SetShiftX}};
        case ShiftY:
            return {{Rect, &C::SetShiftY}};
        case SizeDelta:
            return {{Rect, &C::SetSizeDelta}};
        case SpriteSize:
            return {{Sprite, &C::SetSpriteSize}};
        case ImageColor:
            // An object that has both an image and a sprite gets both animated. On one with a
            // sprite alone, the missing image is logged and the sprite is still driven.
            return {{UiImage, &C::SetImageColor}, {}, {Sprite, &C::SetSpriteColor}};
        case TextColor:
            return {{Label, &C::SetTextColor}};
        case SceneObject:
            return {{Rect, &C::SetGoActive}};
        case CanvasBlock:
            return {{Group, &C::SetCanvasBlockActive}};
        case Interactable:
            return {{Group, &C::SetCanvasInteractableActive}};
        case MaterialPropertyColor:
            return {{UiImage, &C::SetMaterialColor}, {}, {Sprite, &C::SetSpriteMaterialColor}};
        case MaterialPropertyFloat:
            return {{UiImage, &C::SetMaterialFloat}, {}, {Sprite, &C::SetSpriteMaterialFloat}};
        case LayoutElementIgnoreLayout:
            return {{Element, &C::SetLayoutElementIgnoreLayout}};
        case LayoutElementMinSize:
            return {{Element, &C::SetLayoutElementMinSize}};
        case LayoutElementPreferredSize:
            return {{Element, &C::SetLayoutElementPreferredSize}};
        case LayoutElementFlexibleSize:
            return {{Element, &C::SetLayoutElementFlexibleSize}};
        case LayoutElementLayoutPriority:
            return {{Element, &C::SetLayoutElementLayoutPriority}};
        case DsImageColor:
            return {{DsImageOf, &C::SetDsImageColor}};
        case DsImageSolidColor:
            return {{SolidOf, &C::SetDsImageSolidColor}};
        case DsSpriteColor:
            return {{DsSpriteOf, &C::SetDsSpriteRendererColor}};
        case DsTextColor:
            return {{DsTextOf, &C::SetDsTextColor}};
        case DsImageSolidPreset:
            return {{SolidOf, &C::SetDsImageSolidPreset}};
        case DsTextPreset:
            return {{DsTextOf, &C::SetDsTextPreset}};
        // Fades depend on which of several components the object has, so SetupKinemation deals
        // with them before it asks for a row.
        case Fade:
        case GroupFade:
            break;
    }
    // An empty row has no first operation, which tells the caller to pass over the timeline.
    return {};
}

/// The opacity that a relative fade is a factor of.
float RestAlpha(const Handle<Object>& component, const Entry& entry) {
    // The component must be the one that was chosen for the fade. Whatever is neither the group
    // nor the label is measured by the image colour, which also serves sprites.
    if (component == entry.CanvasGroup) return entry.OriginalCanvasGroupAlpha;
    if (component == entry.TextLabel) return entry.OriginalTextLabelColor.A;
    return entry.OriginalImageColor.A;
}

bool ComesIn(MoveFromBorderDirections direction) {
    // Relies on the order of the enum: every direction that enters must come before ToUp, and
    // every one that leaves must not.
    return direction < MoveFromBorderDirections::ToUp;
}

/// The anchored position at which an object that is anchored to the step's border lies just outside it.
Vector3 BeyondBorder(const Entry& entry, const KinemationSetup& step) {
    using enum MoveFromBorderDirections;
    const Vector3 rest = entry.OriginalAnchoredPosition;
    // The step's offset widens the gap. An object 200 wide with an offset of 20 that comes from
    // the left is placed at x = -220, with y kept at rest.
    const Vector2 distance = entry.Transform->Size() + step.BorderAnimOffset;
    switch (step.MoveFromBorderDirections) {
        // Entering and leaving on the same side share one point outside; they differ only in
        // whether it is the start or the end.
        case FromUp:
        case ToUp:
            return {rest.x, distance.y, 0};
        case FromLeft:
        case ToLeft:
            return {-distance.x, rest.y, 0};
        case FromDown:
        case ToDown:
            return {rest.x, -distance.y, 0};
        case FromRight:
        case ToRight:
            return {distance.x, rest.y, 0};
    }
    return Vector3(0);
}

}  // namespace

void KinemationConverter::Setup(int animId, bool autoPlay, Action<> onComplete, int loops) {
    // Stored first, so that SetAnim already runs with the new id in place.
    AnimId = animId;
    SetAnim(autoPlay, std::move(onComplete), loops);
}

void KinemationConverter::SetupKinemation(const AnimAttr& attr) {
    const Entry& entry = *attr.ObjInfoAndComponents;
    // Without a transform nothing of the object is animated, not even a colour or a fade.
    if (!entry.Transform) return;
    for (const TimelineData& timeline : attr.ObjectAnimationData.TimelineDataList) {
        const DataType type = timeline.DataType;
        if (IsIgnored(type, attr.KinemationAttrs)) continue;
        if (type == DataType::GroupFade) {
            // Must come before the next line. `entry` refers to the same object, so the group is
            // read there as this call leaves it.
            attr.ObjInfoAndComponents->RequireCanvasGroup();
            CheckAndSeTimming(entry.CanvasGroup, timeline, attr, &KinemationConverter::SetCanvasFade);
            continue;
        }
        if (type == DataType::Fade) {
            // The first that the object has of these takes the fade; without any there is nothing to fade.
            if (entry.CanvasGroup) {
                CheckAndSeTimming(entry.CanvasGroup, timeline, attr, &KinemationConverter::SetCanvasFade);
            } else if (entry.Image) {
                CheckAndSeTimming(entry.Image, timeline, attr, &KinemationConverter::SetImageFade);
            } else if (entry.TextLabel) {
                CheckAndSeTimming(entry.TextLabel, timeline, attr, &KinemationConverter::SetTextFade);
            } else if (entry.SpriteRenderer) {
                CheckAndSeTimming(entry.SpriteRenderer, timeline, attr, &KinemationConverter::SetSpriteFade);
            }
            continue;
        }
        // From here on the table decides. The fallback is tried only when the first component is
        // missing.
        const Row row = RowOf(type);
        if (!row.First.Operation) continue;
        if (!CheckAndSeTimming(row.First.Component(entry), timeline, attr, row.First.Operation) &&
            row.Fallback.Operation) {
            CheckAndSeTimming(row.Fallback.Component(entry), timeline, attr, row.Fallback.Operation);
        }
        if (row.Also.Operation) CheckAndSeTimming(row.Also.Component(entry), timeline, attr, row.Also.Operation);
    }
}

// Tells whether the component exists, not whether anything was set up: an empty segment list still
// gives true, so no fallback is tried for it. A missing component is only logged, because an
// animation may be played on objects that lack some of its parts.
bool KinemationConverter::CheckAndSeTimming(const Handle<Object>& component, const TimelineData& timelineData,
                                            const AnimAttr& attr, PropertyOperation setupAnimation) {
    if (!component) {
        KinemLogger::Warning("KinemationConverter: No component of type '{0}' on '{1}'",
                             EnumName(timelineData.DataType), attr.ObjInfoAndComponents->ObjName);
        return false;
    }
    const KinemationAttrs& attrs = attr.KinemationAttrs;
    for (const TimelineSegment& authored : timelineData.TimelineSegmentList) {
        // The segment carries the material's property name to the operation.
        TimelineSegment segment = authored;
        segment.MaterialPropertyName = timelineData.MaterialPropertyName;
        // Each segment is worked out from the same base and not from the end of the one before.
        // With a rest x of 100 and a transform scale of 1, relative segments of 50 and 80 end at
        // 150 and 180, not at 230.
        const Value value = GetFinalValue(component, attr, segment, timelineData);
        (this->*setupAnimation)(attrs.Scaled(segment.Duration), attrs.Scaled(segment.Delay), attr, segment, value);
    }
    return true;
}

// Fills just the fields of Value that belong to the data type and leaves the others at their
// defaults. An operation must therefore read the same fields that its type fills here, and a new
// type needs a case here as well as a row in RowOf.
KinemationConverter::Value KinemationConverter::GetFinalValue(const Handle<Object>& component, const AnimAttr& attr,
                                                              const TimelineSegment& timelineSegment,
                                                              const TimelineData& timelineData) {
    Value value;
    if (!component) return value;
    const Entry& rest = *attr.ObjInfoAndComponents;
    const Value& segment = timelineSegment.Value;
    const float transformScale = attr.KinemationAttrs.TransformScale;
    const bool absolute = timelineData.Absolute;
    // A relative segment is scaled before it is added: rest 100, segment 50 and transform scale 2
    // give 200. An absolute one gives 50, and the scale does not touch it.
    const auto offset = [&](auto restValue, auto segmentValue) {
        return absolute ? segmentValue : restValue + segmentValue * transformScale;
    };
    using enum DataType;
    switch (timelineData.DataType) {
        case AnchoredPosition:
            value.ValueVector3 = offset(rest.OriginalAnchoredPosition, segment.ValueVector3);
            break;
        case AnchoredPositionX:
            value.ValueFloat = offset(rest.OriginalAnchoredPosition.x, segment.ValueFloat);
            break;
        case AnchoredPositionY:
            value.ValueFloat = offset(rest.OriginalAnchoredPosition.y, segment.ValueFloat);
            break;
        case ShiftX:
        case ShiftY:
            // A shift is measured from no shift at all, so its base is 0 and not the object's
            // position.
            value.ValueFloat = offset(0.f, segment.ValueFloat);
            break;
        // Taken as authored: neither the rest state nor the transform scale has a part in these,
        // whether or not the timeline is absolute.
        case AnchorMin:
        case AnchorMax:
        case AnchorOffsetMax:
        case AnchorOffsetMin:
        case AnchorPivot:
        case LayoutElementMinSize:
        case LayoutElementPreferredSize:
        case LayoutElementFlexibleSize:
            value.ValueVector2 = segment.ValueVector2;
            break;
        // The other axis stands as it is when the conversion runs.
        case AnchorMinX:
            value.ValueVector2 = {segment.ValueFloat, rest.Transform->AnchorMin().y};
            break;
        case AnchorMinY:
            value.ValueVector2 = {rest.Transform->AnchorMin().x, segment.ValueFloat};
            break;
        case AnchorMaxX:
            value.ValueVector2 = {segment.ValueFloat, rest.Transform->AnchorMax().y};
            break;
        case AnchorMaxY:
            value.ValueVector2 = {rest.Transform->AnchorMax().x, segment.ValueFloat};
            break;
        case SizeDelta:
        // The authored size is the final size, not a change to the present one.
        case SpriteSize:
            value.ValueVector3 = segment.ValueVector3;
            break;
        case Rotation:
            value.ValueVector3 = offset(rest.OriginalRotation, segment.ValueVector3);
            break;
        case Scale:
            // Scale multiplies where positions add: a rest scale of 2, a segment of 1.5 and a
            // transform scale of 1 give 3. A relative segment of 1 therefore means the rest scale,
            // and 0 makes the object vanish.
            value.ValueVector3 =
                absolute ? segment.ValueVector3 : rest.OriginalScale * segment.ValueVector3 * transformScale;
            break;
        case Position:
            // The base is the local position at the time of the conversion and not a recorded one,
            // so the result depends on where the object stands when this runs.
            value.ValueVector3 = offset(rest.Transform->LocalPosition(), segment.ValueVector3);
            break;
        case SceneObject:
        case CanvasBlock:
        case Interactable:
        case LayoutElementIgnoreLayout:
            value.ValueBool = segment.ValueBool;
            break;
        case Fade:
            // A relative fade is a factor: a group that rests at 0.8 and fades to 0.5 ends at 0.4,
            // and a fade to 1 brings back the 0.8.
            value.ValueFloat = absolute ? segment.ValueFloat : RestAlpha(component, rest) * segment.ValueFloat;
            break;
        // Unlike Fade, this takes the number as the opacity itself, whatever the group's opacity
        // was at rest.
        case GroupFade:
        case MaterialPropertyFloat:
        case LayoutElementLayoutPriority:
            value.ValueFloat = segment.ValueFloat;
            break;
        case ImageColor:
        case TextColor:
        case MaterialPropertyColor:
            value.ValueColor = segment.ValueColor;
            break;
        case DsImageColor:
        case DsSpriteColor:
        case DsTextColor:
            value.FillColor = segment.FillColor;
            break;
        case DsImageSolidColor:
            // The solid image has two colours, and both travel in the one value.
            value.FillColor = segment.FillColor;
            value.OutlineColor = segment.OutlineColor;
            break;
        case DsImageSolidPreset:
            value.DsSolidPreset = segment.DsSolidPreset;
            break;
        case DsTextPreset:
            value.DsTextPreset = segment.DsTextPreset;
            break;
    }
    return value;
}

void KinemationConverter::SetInitialState(const AnimAttr& attr) {
    // Writes at once and builds no animation, so an object can be put into its first state without
    // anything being played.
    for (const TimelineData& timeline : attr.ObjectAnimationData.TimelineDataList) SetStartValue(attr, timeline);
}

void KinemationConverter::SetStartValue(const AnimAttr& attr, const TimelineData& timelineData) {
    // A timeline without a starting value leaves its property as it is, and the animation then
    // sets out from there.
    if (!timelineData.HasStartingValue || !attr.ObjInfoAndComponents->Transform) return;
    if (IsIgnored(timelineData.DataType, attr.KinemationAttrs)) return;
    const TimelineTarget target{*attr.ObjInfoAndComponents, attr.KinemationAttrs, timelineData};
    for (const StartValue& row : StartValuesOf(timelineData.DataType)) {
        // Every row that finds its component is set, so one type can write to several of them.
        if (row.Find(target)) row.Set(target, timelineData.StartingValue);
    }
}

void KinemationConverter::SetupDynamicPositionInitialState(const AnimationExtraAttr& animationExtraAttr,
                                                           const ObjInfoAndComponents& mainObjInfoAndComponents,
                                                           bool canMatchScale, bool canMatchRotation) {
    // Without a place to come from, the flight begins where the object already is.
    if (!animationExtraAttr.HasFromTarget()) return;
    const auto& transform = mainObjInfoAndComponents.Transform;
    transform->SetPosition(animationExtraAttr.GetFromTargetPosition());
    // Scale and rotation are taken over only if the flight will match them too; otherwise nothing
    // in the flight would lead them away from the source's values.
    if (canMatchScale) transform->SetLocalScale(animationExtraAttr.GetFromTargetScale());
    if (canMatchRotation) transform->SetEulerAngles(animationExtraAttr.GetFromTargetRotation());
}

void KinemationConverter::SetupDynamicPosition(const Ref<AnimationExtraAttr>& animationExtraAttr,
                                               const ObjInfoAndComponents& mainObjInfoAndComponents, float delay,
                                               float duration, const Curves* moveToTargetAnimationCurves,
                                               bool canMatchScale, const Curves* scaleAnimationCurves,
                                               bool canMatchRotation, const AnimationCurve* rotationAnimationCurve) {
    // The target comes with these attributes, so without them there is nowhere to fly and nothing
    // is set up.
    if (!animationExtraAttr) return;
    SetAnimPositionTarget(mainObjInfoAndComponents, delay, duration, moveToTargetAnimationCurves, animationExtraAttr,
                          canMatchScale, scaleAnimationCurves, canMatchRotation, rotationAnimationCurve);
}

void KinemationConverter::SetupDynamicBorderAnimationInitialState(const ObjInfoAndComponents& entry,
                                                                  const KinemationSetup& step) {
    // An object that leaves needs no preparation, since it starts from where it stands. One that
    // enters must be put outside before its animation runs.
    if (ComesIn(step.MoveFromBorderDirections)) entry.Transform->SetAnchoredPosition(BeyondBorder(entry, step));
}

void KinemationConverter::SetupDynamicBorderAnimation(const ObjInfoAndComponents& entry, const KinemationSetup& step) {
    // Entering ends at the recorded rest place, so it arrives correctly although the object has
    // been moved outside by then. Leaving ends at the point where entering from that side would
    // begin.
    const Vector3 target =
        ComesIn(step.MoveFromBorderDirections) ? entry.OriginalAnchoredPosition : BeyondBorder(entry, step);
    SetupBorderPositionAnimation(entry, target, step.BorderAnimDuration);
}

// Passes its arguments on unchanged; how the counting is done is left to SetupValueAnimation.
void KinemationConverter::SetupDynamicValueAnimation(const Ref<AnimationExtraAttr>& animationExtraAttr,
                                                     float intervalDuration, float startValue, float addedAmount,
                                                     int callbackLoops) {
    SetupValueAnimation(animationExtraAttr, intervalDuration, startValue, addedAmount, callbackLoops);
}

void KinemationConverter::SetupCallback(Action<> callback, float delay) {
    SetupCustomCallback(std::move(callback), delay);
}

// The base builds nothing: each operation is there for an implementation to fill.

void KinemationConverter::SetAnim(bool, Action<>, int) {}

// Makes one empty body with the shared signature for each name in QUILLO_KINEM_PROPERTIES, so a
// name added to that list needs no definition written by hand. The signature here must stay the
// same as that of PropertyOperation, or the table in RowOf could not hold these functions.
#define QUILLO_KINEM_PROPERTY(name) \
    void KinemationConverter::name(float, float, const AnimAttr&, const TimelineSegment&, const Value&) {}
QUILLO_KINEM_PROPERTIES(QUILLO_KINEM_PROPERTY)
#undef QUILLO_KINEM_PROPERTY

void KinemationConverter::SetAnimPositionTarget(const ObjInfoAndComponents&, float, float, const Curves*,
                                                const Ref<AnimationExtraAttr>&, bool, const Curves*, bool,
                                                const AnimationCurve*) {}
void KinemationConverter::SetupBorderPositionAnimation(const ObjInfoAndComponents&, Vector3, float) {}
void KinemationConverter::SetupValueAnimation(const Ref<AnimationExtraAttr>&, float, float, float, int) {}
void KinemationConverter::SetupCustomCallback(Action<>, float) {}
void KinemationConverter::Play(int) {}
void KinemationConverter::Pause(int) {}
void KinemationConverter::Kill(int) {}
int KinemationConverter::GetTotalActiveTweens() const {
    // Nothing is ever built here, so no tween can be active.
    return 0;
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
