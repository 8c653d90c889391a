#include "tamsel/corvex/kinem/animated_properties.h"

#include <map>

#include "base/rounding.h"
#include "tamsel/corvex/kinem/kinem_logger.h"
#include "tamsel/corvex/kinem/kinem_shift.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using Entry = ObjInfoAndComponents;
using Rows = std::vector<AnimatedProperty>;
using Target = const TimelineTarget&;
using Value = const ObjectAnimationData::Value&;

constexpr auto AsFloat = &ObjectAnimationData::Value::ValueFloat;
constexpr auto AsVector2 = &ObjectAnimationData::Value::ValueVector2;
constexpr auto AsColor = &ObjectAnimationData::Value::ValueColor;

template <class T>
auto On(Handle<T> Entry::* component) {
    return [component](Target target) -> Handle<Object> { return target.Entry.*component; };
}

/// A position or an angle.
template <class T>
T Offset(Target target, T rest, T value) {
    return target.Timeline.Absolute ? value : rest + value * target.Attrs.TransformScale;
}

/// A property whose values are used as they stand; `read` takes one from its holder.
template <class T, class Read, class Get, class Set>
AnimatedProperty Plain(DataType type, Handle<T> Entry::* component, Read read, Get get, Set set) {
    return {type, On(component),
            [=](Target target, Value value) { std::invoke(set, *(target.Entry.*component), std::invoke(read, value)); },
            [=](Target target, Value value, float seconds) {
                T* owner = (target.Entry.*component).Get();
                return Tweens::To(
                    owner, [=] { return std::invoke(get, *owner); }, [=](auto now) { std::invoke(set, *owner, now); },
                    std::invoke(read, value), seconds);
            }};
}

AnimatedProperty KeepingDuration(AnimatedProperty property) {
    property.KeepsDuration = true;
    return property;
}

Vector2 AsSize(Value value) {
    return Vector2(value.ValueVector3);
}

AnimatedProperty AnchoredPosition() {
    const auto place = [](Target target, Value value) {
        return Vector2(Offset(target, target.Entry.OriginalAnchoredPosition, value.ValueVector3));
    };
    return {DataType::AnchoredPosition, On(&Entry::Transform),
            [=](Target target, Value value) { target.Entry.Transform->SetAnchoredPosition(place(target, value)); },
            [=](Target target, Value value, float seconds) {
                return Tweens::AnchoredPosition(target.Entry.Transform, place(target, value), seconds);
            }};
}

/// A starting value also takes the other axis back to rest.
AnimatedProperty AnchoredAxis(DataType type, int axis) {
    const auto place = [axis](Target target, Value value) {
        Vector2 position(target.Entry.OriginalAnchoredPosition);
        position[axis] = Offset(target, position[axis], value.ValueFloat);
        return position;
    };
    return {type, On(&Entry::Transform),
            [=](Target target, Value value) { target.Entry.Transform->SetAnchoredPosition(place(target, value)); },
            [=](Target target, Value value, float seconds) {
                const auto tween = axis == 0 ? Tweens::AnchoredX : Tweens::AnchoredY;
                return tween(target.Entry.Transform, place(target, value)[axis], seconds);
            }};
}

/// A starting value is a place in the world; a segment's is local, and relative to where the object stands.
AnimatedProperty Position() {
    return {DataType::Position, On(&Entry::Transform),
            [](Target target, Value value) {
                target.Entry.Transform->SetPosition(Offset(target, target.Entry.OriginalPosition, value.ValueVector3));
            },
            [](Target target, Value value, float seconds) {
                const auto& transform = target.Entry.Transform;
                const Vector3 end = Offset(target, transform->LocalPosition(), value.ValueVector3);
                return Tweens::LocalPosition(transform, end, seconds);
            }};
}

AnimatedProperty Shift(DataType type, int axis) {
    const auto shiftOf = [](Target target) { return target.Entry.Transform->GetOrAddComponent<KinemShift>().Get(); };
    return {type, On(&Entry::Transform),
            [=](Target target, Value value) { shiftOf(target)->SetShift(axis, Offset(target, 0.f, value.ValueFloat)); },
            [=](Target target, Value value, float seconds) {
                KinemShift* shift = shiftOf(target);
                return Tweens::To(
                    shift, [=] { return shift->Shift(axis); }, [=](float now) { shift->SetShift(axis, now); },
                    Offset(target, 0.f, value.ValueFloat), seconds);
            }};
}

AnimatedProperty Rotation() {
    const auto angles = [](Target target, Value value) {
        return Offset(target, target.Entry.OriginalRotation, value.ValueVector3);
    };
    return {DataType::Rotation, On(&Entry::Transform),
            [=](Target target, Value value) { target.Entry.Transform->SetLocalEulerAngles(angles(target, value)); },
            [=](Target target, Value value, float seconds) {
                return Tweens::LocalRotation(target.Entry.Transform, angles(target, value), seconds,
                                             Tweens::Turn::Whole);
            }};
}

AnimatedProperty Scale() {
    const auto scale = [](Target target, Value value) {
        if (target.Timeline.Absolute) return value.ValueVector3;
        return target.Entry.OriginalScale * value.ValueVector3 * target.Attrs.TransformScale;
    };
    return {DataType::Scale, On(&Entry::Transform),
            [=](Target target, Value value) { target.Entry.Transform->SetLocalScale(scale(target, value)); },
            [=](Target target, Value value, float seconds) {
                return Tweens::Scale(target.Entry.Transform, scale(target, value), seconds);
            }};
}

/// The other axis is at rest for a starting value, and stays as it stands for a segment.
AnimatedProperty AnchorAxis(DataType type, int axis, Vector2 Entry::* rest, Vector2 (Transform::*get)() const,
                            void (Transform::*set)(Vector2)) {
    const auto with = [axis](Vector2 anchor, Value value) {
        anchor[axis] = value.ValueFloat;
        return anchor;
    };
    return {type, On(&Entry::Transform),
            [=](Target target, Value value) { (*target.Entry.Transform.*set)(with(target.Entry.*rest, value)); },
            [=](Target target, Value value, float seconds) {
                const auto& transform = target.Entry.Transform;
                return Tweens::Property(transform, get, set, with((*transform.*get)(), value), seconds);
            }};
}

Rows TransformRows() {
    using enum DataType;
    constexpr auto Rect = &Entry::Transform;
    return {
        Kinem::AnchoredPosition(),
        AnchoredAxis(AnchoredPositionX, 0),
        AnchoredAxis(AnchoredPositionY, 1),
        Kinem::Position(),
        Shift(ShiftX, 0),
        Shift(ShiftY, 1),
        Kinem::Rotation(),
        Kinem::Scale(),
        Plain(SizeDelta, Rect, AsSize, &Transform::SizeDelta, &Transform::SetSizeDelta),
        Plain(AnchorMin, Rect, AsVector2, &Transform::AnchorMin, &Transform::SetAnchorMin),
        Plain(AnchorMax, Rect, AsVector2, &Transform::AnchorMax, &Transform::SetAnchorMax),
        AnchorAxis(AnchorMinX, 0, &Entry::OriginalAnchorMin, &Transform::AnchorMin, &Transform::SetAnchorMin),
        AnchorAxis(AnchorMinY, 1, &Entry::OriginalAnchorMin, &Transform::AnchorMin, &Transform::SetAnchorMin),
        AnchorAxis(AnchorMaxX, 0, &Entry::OriginalAnchorMax, &Transform::AnchorMax, &Transform::SetAnchorMax),
        AnchorAxis(AnchorMaxY, 1, &Entry::OriginalAnchorMax, &Transform::AnchorMax, &Transform::SetAnchorMax),
        KeepingDuration(Plain(AnchorOffsetMin, Rect, AsVector2, &Transform::OffsetMin, &Transform::SetOffsetMin)),
        KeepingDuration(Plain(AnchorOffsetMax, Rect, AsVector2, &Transform::OffsetMax, &Transform::SetOffsetMax)),
        Plain(AnchorPivot, Rect, AsVector2, &Transform::Pivot, &Transform::SetPivot),
        {SceneObject, On(Rect), [](Target target, Value value) { target.Entry.Transform->SetActive(value.ValueBool); }},
    };
}

/// The first that the object has of a group, an image, a label and a sprite.
Handle<Object> FadedComponent(const Entry& entry) {
    if (entry.CanvasGroup) return entry.CanvasGroup;
    if (entry.Image) return entry.Image;
    if (entry.TextLabel) return entry.TextLabel;
    return entry.SpriteRenderer;
}

/// A starting opacity is always absolute.
template <class T>
AnimatedProperty Fade(Handle<T> Entry::* component, float (*restAlpha)(const Entry&)) {
    AnimatedProperty property = Plain(DataType::Fade, component, AsFloat, &T::Alpha, &T::SetAlpha);
    property.Find = [component](Target target) {
        const Handle<Object> faded = FadedComponent(target.Entry);
        return faded == target.Entry.*component ? faded : nullptr;
    };
    property.Animate = [=](Target target, Value value, float seconds) {
        const float end = value.ValueFloat * (target.Timeline.Absolute ? 1 : restAlpha(target.Entry));
        return Tweens::Property(target.Entry.*component, &T::Alpha, &T::SetAlpha, end, seconds);
    };
    return property;
}

AnimatedProperty GroupFade() {
    AnimatedProperty property =
        Plain(DataType::GroupFade, &Entry::CanvasGroup, AsFloat, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    property.Find = [](Target target) -> Handle<Object> {
        target.Entry.RequireCanvasGroup();
        return target.Entry.CanvasGroup;
    };
    return property;
}

template <class G, class T>
AnimatedProperty MaterialProperty(DataType type, Handle<G> Entry::* graphic, T ObjectAnimationData::Value::* read,
                                  T (Material::*get)(PropertyId) const, void (Material::*set)(PropertyId, T)) {
    const auto find = [=](Target target) -> Handle<Object> {
        const Handle<G>& holder = target.Entry.*graphic;
        if (!holder) return nullptr;
        const std::string& name = target.Timeline.MaterialPropertyName;
        if ((holder->GetMaterial() ? *holder->GetMaterial() : Material::Default()).HasProperty(name)) return holder;
        KinemLogger::Warning("No property Id: '{}' on material", name);
        return nullptr;
    };
    const auto ownMaterial = [=](Target target) {
        target.Entry.InstantiateMaterial();
        return (target.Entry.*graphic)->GetMaterial();
    };
    return {type, find,
            [=](Target target, Value value) {
                (*ownMaterial(target).*set)(target.Timeline.MaterialPropertyName, value.*read);
            },
            [=](Target target, Value value, float seconds) {
                const Ref<Material> material = ownMaterial(target);
                const PropertyId id = target.Timeline.MaterialPropertyName;
                return Tweens::To(
                    target.Entry.*graphic, [=] { return (*material.*get)(id); },
                    [=](T now) { (*material.*set)(id, now); }, value.*read, seconds);
            }};
}

Rows GraphicRows() {
    using enum DataType;
    const auto imageAlpha = [](const Entry& entry) { return entry.OriginalImageColor.A; };
    return {
        Kinem::Fade(&Entry::CanvasGroup, [](const Entry& entry) { return entry.OriginalCanvasGroupAlpha; }),
        Kinem::Fade(&Entry::Image, imageAlpha),
        Kinem::Fade(&Entry::TextLabel, [](const Entry& entry) { return entry.OriginalTextLabelColor.A; }),
        Kinem::Fade(&Entry::SpriteRenderer, imageAlpha),
        Kinem::GroupFade(),
        Plain(ImageColor, &Entry::Image, AsColor, &Graphic::GetColor, &Graphic::SetColor),
        Plain(ImageColor, &Entry::SpriteRenderer, AsColor, &Graphic::GetColor, &Graphic::SetColor),
        Plain(TextColor, &Entry::TextLabel, AsColor, &Graphic::GetColor, &Graphic::SetColor),
        Plain(SpriteSize, &Entry::SpriteRenderer, AsSize, &SpriteRenderer::Size, &SpriteRenderer::SetSize),
        MaterialProperty(MaterialPropertyColor, &Entry::Image, AsColor, &Material::GetColor, &Material::SetColor),
        MaterialProperty(MaterialPropertyColor, &Entry::SpriteRenderer, AsColor, &Material::GetColor,
                         &Material::SetColor),
        MaterialProperty(MaterialPropertyFloat, &Entry::Image, AsFloat, &Material::GetFloat, &Material::SetFloat),
        MaterialProperty(MaterialPropertyFloat, &Entry::SpriteRenderer, AsFloat, &Material::GetFloat,
                         &Material::SetFloat),
        {CanvasBlock, On(&Entry::CanvasGroup),
         [](Target target, Value value) { target.Entry.CanvasGroup->SetBlocksRaycasts(value.ValueBool); }},
        {Interactable, On(&Entry::CanvasGroup),
         [](Target target, Value value) {
             target.Entry.CanvasGroup->SetInteractable(value.ValueBool);
             target.Entry.CanvasGroup->SetBlocksRaycasts(value.ValueBool);
         }},
    };
}

AnimatedProperty LayoutSize(DataType type, float LayoutElementSettings::* width,
                            float LayoutElementSettings::* height) {
    const auto get = [=](const LayoutElement& element) {
        return Vector2(element.Settings().*width, element.Settings().*height);
    };
    const auto set = [=](LayoutElement& element, Vector2 size) {
        LayoutElementSettings settings = element.Settings();
        settings.*width = size.x;
        settings.*height = size.y;
        element.SetSettings(settings);
    };
    return Plain(type, &Entry::LayoutElement, AsVector2, get, set);
}

Rows LayoutRows() {
    using enum DataType;
    using Settings = LayoutElementSettings;
    return {
        LayoutSize(LayoutElementMinSize, &Settings::MinWidth, &Settings::MinHeight),
        LayoutSize(LayoutElementPreferredSize, &Settings::PreferredWidth, &Settings::PreferredHeight),
        LayoutSize(LayoutElementFlexibleSize, &Settings::FlexibleWidth, &Settings::FlexibleHeight),
        {LayoutElementIgnoreLayout, On(&Entry::LayoutElement),
         [](Target target, Value value) { target.Entry.LayoutElement->SetIgnoreLayout(value.ValueBool); }},
        {LayoutElementLayoutPriority, On(&Entry::LayoutElement),
         [](Target target, Value value) {
             Settings settings = target.Entry.LayoutElement->Settings();
             settings.LayoutPriority = RoundToInt(value.ValueFloat);
             target.Entry.LayoutElement->SetSettings(settings);
         }},
    };
}

/// Either side may be empty: no target leaves the start as it is, and no start gives the target at once.
template <class Reference>
Reference Blended(const Reference& start, const Reference& target, float fraction) {
    if (!start || !target) return target ? target : start;
    // The ends are the references themselves, which go on following their presets.
    if (fraction <= 0 || fraction >= 1) return fraction <= 0 ? start : target;
    Reference blend = start.Instance();
    blend.BlendComponent(target, fraction, true, true);
    return blend;
}

/// Blends from the references that the element has as the step is set up. `get` copies those into a value, and `set`
/// hands them back.
template <class T>
AnimatedProperty Blend(DataType type, Handle<T> Entry::* component, ObjectAnimationData::Value (*get)(T&),
                       void (*set)(T&, Value)) {
    const auto apply = [set](T& element, Value value) {
        set(element, value);
        element.UpdateDesign();
    };
    return {type, On(component), [=](Target target, Value value) { apply(*(target.Entry.*component), value); },
            [=](Target target, Value end, float seconds) {
                T* element = (target.Entry.*component).Get();
                return Tweens::Animate(element, seconds, [=, start = get(*element)](float fraction) {
                    apply(*element, {.FillColor = Blended(start.FillColor, end.FillColor, fraction),
                                     .OutlineColor = Blended(start.OutlineColor, end.OutlineColor, fraction),
                                     .DsSolidPreset = Blended(start.DsSolidPreset, end.DsSolidPreset, fraction),
                                     .DsTextPreset = Blended(start.DsTextPreset, end.DsTextPreset, fraction)});
                });
            }};
}

Rows DesignRows() {
    using enum DataType;
    using Holder = ObjectAnimationData::Value;
    return {
        Blend<DsImage>(
            DsImageColor, &Entry::DsImage,
            [](DsImage& image) { return Holder{.FillColor = image.GetColor1ColorComponent()}; },
            [](DsImage& image, Value value) { image.SetColor(value.FillColor); }),
        Blend<DsImageSolid>(
            DsImageSolidColor, &Entry::DsImageSolid,
            [](DsImageSolid& solid) {
                return Holder{.FillColor = solid.GetFillColorComponent(),
                              .OutlineColor = solid.GetOutlineColorComponent()};
            },
            [](DsImageSolid& solid, Value value) { solid.SetColor(value.FillColor, value.OutlineColor); }),
        Blend<DsImageSolid>(
            DsImageSolidPreset, &Entry::DsImageSolid,
            [](DsImageSolid& solid) { return Holder{.DsSolidPreset = solid.GetSolidComponent()}; },
            [](DsImageSolid& solid, Value value) { solid.SetSolidPreset(value.DsSolidPreset); }),
        Blend<DsSpriteRenderer>(
            DsSpriteColor, &Entry::DsSpriteRenderer,
            [](DsSpriteRenderer& sprite) { return Holder{.FillColor = sprite.GetDsColorComponent()}; },
            [](DsSpriteRenderer& sprite, Value value) { sprite.SetColor(value.FillColor); }),
        Blend<DsText>(
            DsTextColor, &Entry::DsText, [](DsText& text) { return Holder{.FillColor = text.GetDsColorComponent()}; },
            [](DsText& text, Value value) { text.SetColor(value.FillColor); }),
        Blend<DsText>(
            DsTextPreset, &Entry::DsText,
            [](DsText& text) { return Holder{.DsTextPreset = text.GetDsTextComponent()}; },
            [](DsText& text, Value value) { text.SetTextPreset(value.DsTextPreset); }),
    };
}

}  // namespace

const std::vector<AnimatedProperty>& PropertiesOf(DataType type) {
    static std::map<DataType, Rows> table = [] {
        std::map<DataType, Rows> byType;
        for (const Rows& rows : {TransformRows(), GraphicRows(), LayoutRows(), DesignRows()}) {
            for (const AnimatedProperty& row : rows) byType[row.Type].push_back(row);
        }
        return byType;
    }();
    return table[type];
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
