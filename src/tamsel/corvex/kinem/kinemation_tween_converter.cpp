/*
 * Turns animation segments into tweens and places them in the sequence registered under the
 * current AnimId. SetAnim has to come first, because it stores that sequence in CreatedSequences,
 * and the building methods return without effect when SeqExists finds no entry. The methods
 * generated by the two macros build a tween and hand it to CreateTween, which eases, repeats and
 * inserts it, while on/off and priority changes go through Switch as callbacks. Flights, border
 * moves and counts insert into the same sequence directly. Play, Pause and Kill work on the id
 * passed to them, not on AnimId.
 */
#include "tamsel/corvex/kinem/kinemation_tween_converter.h"

#include <utility>

#include "base/rounding.h"
#include "tamsel/corvex/kinem/kinem_logger.h"
#include "tamsel/corvex/kinem/kinem_shift.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using Converter = KinemationTweenConverter;
using Value = ObjectAnimationData::Value;

/// A float, two or a colour of an object, through its own getter and setter.
template <class T, class Get, class Set, class End>
Tween Through(T* owner, Get get, Set set, End end, float seconds) {
    // Both closures copy the raw owner pointer and the accessors, since they run long after this
    // function has returned and a captured reference to a parameter would dangle. std::invoke lets
    // the accessors be lambdas, as in LayoutSize, or member pointers.
    return Tweens::To(
        owner, [=] { return std::invoke(get, *owner); }, [=](End now) { std::invoke(set, *owner, now); }, end, seconds);
}

// Fits any component with Alpha and SetAlpha, so canvas groups, images, sprites and text labels
// share it.
template <class Graphic>
Tween Alpha(const Handle<Graphic>& graphic, float end, float seconds) {
    return Tweens::Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, end, seconds);
}

Tween ColorOf(const Handle<Graphic>& graphic, Color end, float seconds) {
    return Tweens::Property(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

// The two member pointers choose which pair of settings moves, so the minimum, preferred and
// flexible sizes share this code. The pair travels as one Vector2, with the width in x and the
// height in y.
Tween LayoutSize(const Handle<LayoutElement>& element, float LayoutElementSettings::* width,
                 float LayoutElementSettings::* height, Vector2 end, float seconds) {
    return Through(
        element.Get(),
        [=](const LayoutElement& owner) { return Vector2(owner.Settings().*width, owner.Settings().*height); },
        [=](LayoutElement& owner, Vector2 size) {
            // The settings are read afresh at each update and only two fields are replaced. A copy
            // kept from the start would undo changes made meanwhile, such as a new layout priority
            // or another size tween on the same element.
            LayoutElementSettings settings = owner.Settings();
            settings.*width = size.x;
            settings.*height = size.y;
            owner.SetSettings(settings);
        },
        end, seconds);
}

// Moves an offset held by a KinemShift component instead of writing the position here. The
// component is added on first use and found again later, so the tweens for axis 0 (x) and axis 1
// (y) of one object work on the same component.
Tween Shift(const ObjInfoAndComponents& entry, int axis, float end, float seconds) {
    KinemShift* shift = entry.Transform->GetOrAddComponent<KinemShift>().Get();
    return Tweens::To(
        shift, [=] { return shift->Shift(axis); }, [=](float now) { shift->SetShift(axis, now); }, end, seconds);
}

/// Either side may be empty: no target leaves the start as it is, and no start gives the target at once.
template <class Reference>
Reference Blended(const Reference& start, const Reference& target, float fraction) {
    // With both sides empty the result is the empty start, so the references of a Value that a
    // segment does not use stay empty throughout. The test must stay ahead of the blend, which
    // needs both sides.
    if (!start || !target) return target ? target : start;
    // The ends are the references themselves, which go on following their presets.
    if (fraction <= 0 || fraction >= 1) return fraction <= 0 ? start : target;
    // The mix goes into an instance, not into the start itself, because the tween blends from the
    // same start at each update. At fraction 0.25 the instance is blended by 0.25 towards the
    // target, whatever the previous update produced.
    Reference blend = start.Instance();
    blend.BlendComponent(target, fraction, true, true);
    return blend;
}

/// Blends from the references that the element has as the step is set up. `get` copies those into a value, and `set`
/// hands them back, after which the element applies its design.
template <class T>
Tween Blend(T* element, float seconds, const Value& end, Value (*get)(T&), void (*set)(T&, const Value&)) {
    // The start is read once, while the tween is being built, so a segment with a delay still
    // blends from the look the element had at set-up. Reading it again at each update would blend
    // from a result already blended. `get` and `set` are plain function pointers, so the lambdas
    // passed for them cannot capture anything.
    return Tweens::Animate(element, seconds, [=, start = get(*element)](float fraction) {
        set(*element, {.FillColor = Blended(start.FillColor, end.FillColor, fraction),
                       .OutlineColor = Blended(start.OutlineColor, end.OutlineColor, fraction),
                       .DsSolidPreset = Blended(start.DsSolidPreset, end.DsSolidPreset, fraction),
                       .DsTextPreset = Blended(start.DsTextPreset, end.DsTextPreset, fraction)});
        element->UpdateDesign();
    });
}

/// A colour or a float of the material of an image or a sprite, which the object gets its own copy of.
template <class G, class T>
std::optional<Tween> MaterialTween(ObjInfoAndComponents& entry, Handle<G> ObjInfoAndComponents::* graphic,
                                   const std::string& name, T end, float seconds, T (Material::*get)(PropertyId) const,
                                   void (Material::*set)(PropertyId, T)) {
    const Handle<G> holder = entry.*graphic;
    // An object without a material is checked against the default one. The check comes before
    // InstantiateMaterial, so an unknown property name leaves the object with the material it had,
    // and the caller gets no tween to insert.
    if (!(holder->GetMaterial() ? *holder->GetMaterial() : Material::Default()).HasProperty(name)) {
        KinemLogger::Warning("No property Id: '{}' on material", name);
        return std::nullopt;
    }
    entry.InstantiateMaterial();
    // Fetched only after InstantiateMaterial, since a material taken earlier would be the one from
    // before the copy, and the tween would then write to that one.
    const Ref<Material> material = holder->GetMaterial();
    // Turned into an id once here, so the updates do not convert the name each time.
    const PropertyId id = name;
    return Tweens::To(
        holder, [=] { return (*material.*get)(id); }, [=](T now) { (*material.*set)(id, now); }, end, seconds);
}

}  // namespace

// Guards Current(), whose at() throws for an id that is not in the map. A missing id is logged and
// the caller returns, so the step is dropped instead of ending in an exception.
bool KinemationTweenConverter::SeqExists() const {
    if (CreatedSequences.contains(AnimId)) return true;
    KinemLogger::Warning("KinemationTweenConverter: No animation id = '{0}' in dictionary!", AnimId);
    return false;
}

void KinemationTweenConverter::SetAnim(bool autoPlay, Action<> onComplete, int loops) {
    const Sequence sequence = Tweens::NewSequence().SetLoops(loops).SetId(AnimId).OnComplete(std::move(onComplete));
    // Paused before anything is inserted, so the sequence stays at its start while it is being
    // filled and until Play is called with its id.
    if (!autoPlay) sequence.Pause();
    // Entries are found by AnimId as it stands now, so AnimId must be set before this call and
    // stay the same while the steps are built. The same id given through SetId is what lets Kill
    // reach the sequence by Tweens::KillById.
    CreatedSequences[AnimId] = sequence;
}

// EaseType::Custom means that the shape comes from the segment's own curve. For any other ease
// type that curve is ignored.
void KinemationTweenConverter::SetTweenEase(const Tween& tween, const TimelineSegment& timelineSegment) {
    if (timelineSegment.EaseType == EaseType::Custom) {
        tween.SetEase(timelineSegment.AnimationCurve);
    } else {
        tween.SetEase(timelineSegment.EaseType);
    }
}

// `delay` is a place in the sequence, not a wait after the previous tween, so segments may
// overlap. With a delay of 0.5, a duration of 1 and 3 loops, a tween fills the time from 0.5 to
// 3.5, whatever else is inserted there. The loop count belongs to this tween alone.
void KinemationTweenConverter::CreateTween(const TimelineSegment& timelineSegment, float delay, int loops,
                                           const Tween& tween) {
    if (!SeqExists()) return;
    SetTweenEase(tween, timelineSegment);
    Current().Insert(delay, tween.SetLoops(loops));
}

// The count goes to the sequence itself, so tweens inserted into the same sequence are repeated
// along with the callback.
void KinemationTweenConverter::CreateCallBackTween(float totalDuration, int loops, Action<> callback) {
    if (!SeqExists()) return;
    Current().InsertCallback(totalDuration, std::move(callback)).SetLoops(loops);
}

// Adds the two times to find the end of the segment: a delay of 0.5 and a duration of 0.25 make
// the change at 0.75. Nothing happens gradually before that.
void KinemationTweenConverter::Switch(float duration, float delay, const AnimAttr& attr,
                                      const Handle<Object>& component, Action<> change) {
    CreateCallBackTween(delay + duration, attr.Loops, Bind(component, std::move(change)));
}

// Defines one segment method, with the expression that builds its tween as the last argument. That
// expression may use `entry`, `value`, `duration` and `timelineSegment`, so renaming them here
// breaks the uses below. SeqExists is asked first because evaluating the expression can already
// have effects: Shift, for one, may add a component. The casts to void cover expressions that
// leave a name unused, as the offsets do with `duration`.
#define QUILLO_KINEM_TWEEN(name, ...)                                                                 \
    void KinemationTweenConverter::name(float duration, float delay, const AnimAttr& attr,            \
                                        const TimelineSegment& timelineSegment, const Value& value) { \
        if (!SeqExists()) return;                                                                     \
        ObjInfoAndComponents& entry = *attr.ObjInfoAndComponents;                                     \
        static_cast<void>(entry);                                                                     \
        static_cast<void>(duration);                                                                  \
        CreateTween(timelineSegment, delay, attr.Loops, __VA_ARGS__);                                 \
    }

// The target comes from the `value` argument, whereas the switches further down read
// timelineSegment.Value. Each expression picks the field that fits its property: anchored
// position, size delta and sprite size narrow ValueVector3 to two axes, while anchors, offsets and
// pivot take ValueVector2.
QUILLO_KINEM_TWEEN(SetAnchorPos, Tweens::AnchoredPosition(entry.Transform, Vector2(value.ValueVector3), duration))
QUILLO_KINEM_TWEEN(SetAnchorMax, Tweens::AnchorMax(entry.Transform, value.ValueVector2, duration))
QUILLO_KINEM_TWEEN(SetAnchorMin, Tweens::AnchorMin(entry.Transform, value.ValueVector2, duration))
QUILLO_KINEM_TWEEN(SetAnchorPosX, Tweens::AnchoredX(entry.Transform, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetAnchorPosY, Tweens::AnchoredY(entry.Transform, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetSizeDelta, Tweens::SizeDelta(entry.Transform, Vector2(value.ValueVector3), duration))
QUILLO_KINEM_TWEEN(SetSpriteSize, Tweens::Property(entry.SpriteRenderer, &SpriteRenderer::Size,
                                                   &SpriteRenderer::SetSize, Vector2(value.ValueVector3), duration))
QUILLO_KINEM_TWEEN(SetRotation,
                   Tweens::LocalRotation(entry.Transform, value.ValueVector3, duration, Tweens::Turn::Whole))
QUILLO_KINEM_TWEEN(SetScale, Tweens::Scale(entry.Transform, value.ValueVector3, duration))
QUILLO_KINEM_TWEEN(SetPosition, Tweens::LocalPosition(entry.Transform, value.ValueVector3, duration))
QUILLO_KINEM_TWEEN(SetPositionX, Tweens::LocalPositionAxis(entry.Transform, 0, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetPositionY, Tweens::LocalPositionAxis(entry.Transform, 1, value.ValueFloat, duration))
// The offsets take the segment's own length, which the step's time scale leaves alone.
QUILLO_KINEM_TWEEN(SetAnchorOffsetMax, Tweens::OffsetMax(entry.Transform, value.ValueVector2, timelineSegment.Duration))
QUILLO_KINEM_TWEEN(SetAnchorOffsetMin, Tweens::OffsetMin(entry.Transform, value.ValueVector2, timelineSegment.Duration))
QUILLO_KINEM_TWEEN(SetAnchorPivot, Tweens::Pivot(entry.Transform, value.ValueVector2, duration))
QUILLO_KINEM_TWEEN(SetCanvasFade, Alpha(entry.CanvasGroup, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetImageFade, Alpha(entry.Image, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetSpriteFade, Alpha(entry.SpriteRenderer, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetTextFade, Alpha(entry.TextLabel, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetImageColor, ColorOf(entry.Image, value.ValueColor, duration))
QUILLO_KINEM_TWEEN(SetSpriteColor, ColorOf(entry.SpriteRenderer, value.ValueColor, duration))
QUILLO_KINEM_TWEEN(SetTextColor, ColorOf(entry.TextLabel, value.ValueColor, duration))
QUILLO_KINEM_TWEEN(SetLayoutElementMinSize, LayoutSize(entry.LayoutElement, &LayoutElementSettings::MinWidth,
                                                       &LayoutElementSettings::MinHeight, value.ValueVector2, duration))
QUILLO_KINEM_TWEEN(SetLayoutElementPreferredSize,
                   LayoutSize(entry.LayoutElement, &LayoutElementSettings::PreferredWidth,
                              &LayoutElementSettings::PreferredHeight, value.ValueVector2, duration))
QUILLO_KINEM_TWEEN(SetLayoutElementFlexibleSize,
                   LayoutSize(entry.LayoutElement, &LayoutElementSettings::FlexibleWidth,
                              &LayoutElementSettings::FlexibleHeight, value.ValueVector2, duration))
QUILLO_KINEM_TWEEN(SetShiftX, Shift(entry, 0, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetShiftY, Shift(entry, 1, value.ValueFloat, duration))
QUILLO_KINEM_TWEEN(SetDsImageColor,
                   Blend<DsImage>(
                       entry.DsImage.Get(), duration, value,
                       [](DsImage& image) { return Value{.FillColor = image.GetColor1ColorComponent()}; },
                       [](DsImage& image, const Value& now) { image.SetColor(now.FillColor); }))
QUILLO_KINEM_TWEEN(SetDsImageSolidColor,
                   Blend<DsImageSolid>(
                       entry.DsImageSolid.Get(), duration, value,
                       [](DsImageSolid& solid) {
                           // Fill and outline are read and handed back as a pair, as SetColor
                           // takes both. A segment that gives only a fill keeps the outline, since
                           // Blended returns the start where the target is empty.
                           return Value{.FillColor = solid.GetFillColorComponent(),
                                        .OutlineColor = solid.GetOutlineColorComponent()};
                       },
                       [](DsImageSolid& solid, const Value& now) { solid.SetColor(now.FillColor, now.OutlineColor); }))
QUILLO_KINEM_TWEEN(SetDsImageSolidPreset,
                   Blend<DsImageSolid>(
                       entry.DsImageSolid.Get(), duration, value,
                       [](DsImageSolid& solid) { return Value{.DsSolidPreset = solid.GetSolidComponent()}; },
                       [](DsImageSolid& solid, const Value& now) { solid.SetSolidPreset(now.DsSolidPreset); }))
QUILLO_KINEM_TWEEN(SetDsSpriteRendererColor,
                   Blend<DsSpriteRenderer>(
                       entry.DsSpriteRenderer.Get(), duration, value,
                       [](DsSpriteRenderer& sprite) { return Value{.FillColor = sprite.GetDsColorComponent()}; },
                       [](DsSpriteRenderer& sprite, const Value& now) { sprite.SetColor(now.FillColor); }))
QUILLO_KINEM_TWEEN(SetDsTextColor, Blend<DsText>(
                                       entry.DsText.Get(), duration, value,
                                       [](DsText& text) { return Value{.FillColor = text.GetDsColorComponent()}; },
                                       [](DsText& text, const Value& now) { text.SetColor(now.FillColor); }))
QUILLO_KINEM_TWEEN(SetDsTextPreset, Blend<DsText>(
                                        entry.DsText.Get(), duration, value,
                                        [](DsText& text) { return Value{.DsTextPreset = text.GetDsTextComponent()}; },
                                        [](DsText& text, const Value& now) { text.SetTextPreset(now.DsTextPreset); }))
#undef QUILLO_KINEM_TWEEN

// The switches change to the segment's own value as it ends.

void KinemationTweenConverter::SetGoActive(float duration, float delay, const AnimAttr& attr,
                                           const TimelineSegment& timelineSegment, const Value&) {
    // Only a local reference to the handle. The closure below captures a copy of the handle and of
    // the flag, so it does not depend on this reference or on the segment when it runs.
    const auto& transform = attr.ObjInfoAndComponents->Transform;
    Switch(duration, delay, attr, transform,
           [transform, on = timelineSegment.Value.ValueBool] { transform->SetActive(on); });
}

void KinemationTweenConverter::SetCanvasBlockActive(float duration, float delay, const AnimAttr& attr,
                                                    const TimelineSegment& timelineSegment, const Value&) {
    const auto& group = attr.ObjInfoAndComponents->CanvasGroup;
    Switch(duration, delay, attr, group,
           [group, on = timelineSegment.Value.ValueBool] { group->SetBlocksRaycasts(on); });
}

void KinemationTweenConverter::SetCanvasInteractableActive(float duration, float delay, const AnimAttr& attr,
                                                           const TimelineSegment& timelineSegment, const Value&) {
    const auto& group = attr.ObjInfoAndComponents->CanvasGroup;
    Switch(duration, delay, attr, group, [group, on = timelineSegment.Value.ValueBool] {
        group->SetInteractable(on);
        // Interactable and raycast blocking change together here, so this overrides what an
        // earlier SetCanvasBlockActive left on the same group.
        group->SetBlocksRaycasts(on);
    });
}

void KinemationTweenConverter::SetLayoutElementIgnoreLayout(float duration, float delay, const AnimAttr& attr,
                                                            const TimelineSegment& timelineSegment, const Value&) {
    const auto& element = attr.ObjInfoAndComponents->LayoutElement;
    Switch(duration, delay, attr, element,
           [element, on = timelineSegment.Value.ValueBool] { element->SetIgnoreLayout(on); });
}

void KinemationTweenConverter::SetLayoutElementLayoutPriority(float duration, float delay, const AnimAttr& attr,
                                                              const TimelineSegment& timelineSegment, const Value&) {
    const auto& element = attr.ObjInfoAndComponents->LayoutElement;
    // The priority is stored as a float and rounded once, at set-up: a ValueFloat of 1.8 gives
    // priority 2.
    Switch(duration, delay, attr, element, [element, priority = RoundToInt(timelineSegment.Value.ValueFloat)] {
        // Read inside the callback, not at set-up, so the sizes that tweens have reached by then
        // are written back unchanged with the new priority.
        LayoutElementSettings settings = element->Settings();
        settings.LayoutPriority = priority;
        element->SetSettings(settings);
    });
}

// Here `graphic` names a member of ObjInfoAndComponents and `field` a member of Value, and the
// accessors must be those for the type of that field. SeqExists comes before MaterialTween, which
// would otherwise give the object its own material copy for nothing. When the material lacks the
// property, MaterialTween returns no tween and the segment is skipped.
#define QUILLO_KINEM_MATERIAL(name, graphic, field, get, set)                                                    \
    void KinemationTweenConverter::name(float duration, float delay, const AnimAttr& attr,                       \
                                        const TimelineSegment& timelineSegment, const Value& value) {            \
        if (!SeqExists()) return;                                                                                \
        const auto tween = MaterialTween(*attr.ObjInfoAndComponents, &ObjInfoAndComponents::graphic,             \
                                         timelineSegment.MaterialPropertyName, value.field, duration, get, set); \
        if (tween) CreateTween(timelineSegment, delay, attr.Loops, *tween);                                      \
    }
QUILLO_KINEM_MATERIAL(SetMaterialColor, Image, ValueColor, &Material::GetColor, &Material::SetColor)
QUILLO_KINEM_MATERIAL(SetMaterialFloat, Image, ValueFloat, &Material::GetFloat, &Material::SetFloat)
QUILLO_KINEM_MATERIAL(SetSpriteMaterialColor, SpriteRenderer, ValueColor, &Material::GetColor, &Material::SetColor)
QUILLO_KINEM_MATERIAL(SetSpriteMaterialFloat, SpriteRenderer, ValueFloat, &Material::GetFloat, &Material::SetFloat)
#undef QUILLO_KINEM_MATERIAL

void KinemationTweenConverter::SetAnimPositionTarget(const ObjInfoAndComponents& objInfoAndComponents, float startDelay,
                                                     float duration, const Curves* moveToTargetAnimationCurves,
                                                     const Ref<AnimationExtraAttr>& extraAttr, bool canMatchScale,
                                                     const Curves* scaleAnimationCurves, bool canMatchRotation,
                                                     const AnimationCurve* rotationAnimationCurve) {
    if (!SeqExists()) return;
    const Sequence sequence = Current();
    const auto& flyer = objInfoAndComponents.Transform;
    // The targets are read once, while the flight is being built. The tweens then run to these
    // fixed values, even if the target object moves in the meantime.
    const Vector3 position = extraAttr->GetToTargetPosition();
    const Vector3 scale = extraAttr->GetToTargetScale();
    // Each part of the flight brings its own curve and no loop count, so it is inserted directly
    // instead of through CreateTween, which takes both from a segment.
    const auto add = [&](const Tween& tween, const AnimationCurve& curve) {
        sequence.Insert(startDelay, tween.SetEase(curve));
    };
    // One tween for each axis, so that x, y and z can follow different curves over the same time.
    // Without curves there is no movement, and no warning either. Anchored positions have two
    // axes, so UseAnchorPos stops after y and leaves UseLocalPos without a say.
    for (int axis = 0; moveToTargetAnimationCurves && axis < (extraAttr->UseAnchorPos ? 2 : 3); ++axis) {
        Tween move;
        if (extraAttr->UseAnchorPos) {
            move = (axis == 0 ? Tweens::AnchoredX : Tweens::AnchoredY)(flyer, position[axis], duration);
        } else {
            const auto tween = extraAttr->UseLocalPos ? Tweens::LocalPositionAxis : Tweens::PositionAxis;
            move = tween(flyer, axis, position[axis], duration);
        }
        add(move, moveToTargetAnimationCurves->OfAxis(axis));
    }
    // A match that was asked for but has no curves is reported and left out, while the rest of the
    // flight is still built. The rotation below follows the same rule.
    if (canMatchScale && !scaleAnimationCurves) {
        KinemLogger::Warning("No match scale animation curves on {0}", objInfoAndComponents.ObjName);
    } else if (canMatchScale) {
        // The scale covers all three axes, also when the position is anchored and moves on only
        // two.
        for (int axis = 0; axis < 3; ++axis) {
            add(Tweens::ScaleAxis(flyer, axis, scale[axis], duration), scaleAnimationCurves->OfAxis(axis));
        }
    }
    if (canMatchRotation && !rotationAnimationCurve) {
        KinemLogger::Warning("No match rotation animation curves on {0}", objInfoAndComponents.ObjName);
    } else if (canMatchRotation) {
        // The rotation is one tween on a single curve, not split by axis like position and scale.
        add(Tweens::Rotation(flyer, extraAttr->GetToTargetRotation(), duration), *rotationAnimationCurve);
    }
    // Appended, not inserted at a time, so it runs after everything the sequence holds at this
    // point. It is added even when movement, scale and rotation were all left out, so whoever
    // waits for the target still hears of it.
    sequence.AppendCallback([extraAttr] { extraAttr->OnEachTargetReached(); });
}

void KinemationTweenConverter::SetupBorderPositionAnimation(const ObjInfoAndComponents& objInfoAndComponents,
                                                            Vector3 value, float duration) {
    if (!SeqExists()) return;
    // Starts with the sequence, at 0, and uses only x and y of the value. No ease or loop count is
    // set here.
    Current().Insert(0, Tweens::AnchoredPosition(objInfoAndComponents.Transform, Vector2(value), duration));
}

void KinemationTweenConverter::SetupValueAnimation(const Ref<AnimationExtraAttr>& animationExtraAttr,
                                                   float intervalDuration, float startValue, float addedAmount,
                                                   int callbackLoops) {
    if (!SeqExists()) return;
    // A sequence of its own, so that the repeats of the ticks do not become repeats of the
    // animation it is inserted into.
    const Sequence ticks = Tweens::NewSequence();
    // Without a tick there is only the last report.
    if (callbackLoops > 0) {
        // `running` lives inside the closure and carries the sum from tick to tick. The amount is
        // added before reporting, so the start value itself is not reported: from 0 with 2.5 added
        // over 4 ticks, the floats are 2.5, 5, 7.5 and 10, and the integers 2, 5, 7 and 10.
        const auto tick = [extra = animationExtraAttr, addedAmount, running = startValue]() mutable {
            running += addedAmount;
            extra->UpdatedIntValue(FloorToInt(running));
            extra->UpdatedFloatValue(running);
        };
        ticks.AppendInterval(intervalDuration).AppendCallback(tick).SetLoops(callbackLoops);
    }
    // The last report takes ToValue itself instead of the running sum, so small errors from
    // repeated addition do not show in the final figure. The integer is rounded up here but down
    // during the ticks: a ToValue of 9.5 ends on 10.
    ticks.OnComplete([extra = animationExtraAttr] {
        extra->UpdatedIntValue(CeilToInt(extra->ToValue));
        extra->UpdatedFloatValue(extra->ToValue);
    });
    Current().Insert(0, ticks);
}

// Sets no loop count, unlike CreateCallBackTween, so the repeats of the sequence stay as they are.
void KinemationTweenConverter::SetupCustomCallback(Action<> callback, float delay) {
    if (SeqExists()) Current().InsertCallback(delay, std::move(callback));
}

// Looks up the given id itself, since SeqExists tests AnimId and logs a warning. An id that is not
// in the map, such as one already killed, is passed over in silence. Pause does the same.
void KinemationTweenConverter::Play(int animId) {
    if (const auto found = CreatedSequences.find(animId); found != CreatedSequences.end()) found->second.Play();
}

void KinemationTweenConverter::Pause(int animId) {
    if (const auto found = CreatedSequences.find(animId); found != CreatedSequences.end()) found->second.Pause();
}

// Both halves are needed: the first stops the tweens, and the second makes SeqExists refuse
// further steps for this id. Erasing an id that is not there does nothing, so a second call is
// allowed.
void KinemationTweenConverter::Kill(int animId) {
    Tweens::KillById(animId);
    CreatedSequences.erase(animId);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
