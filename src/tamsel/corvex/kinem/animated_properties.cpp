/*
 * Holds a table that tells, for each animated DataType, which components can take a starting value
 * and how it is written. Small factory functions build the rows, four functions group them, and
 * StartValuesOf sorts them by type on its first call. A row works in two steps: Find names the
 * component or gives null, and Set writes to it. Set dereferences that component without a test,
 * so it may run only after Find has returned one for the same target.
 */
#include "tamsel/corvex/kinem/animated_properties.h"

#include <map>

#include "base/rounding.h"
#include "tamsel/corvex/kinem/kinem_logger.h"
#include "tamsel/corvex/kinem/kinem_shift.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using Entry = ObjInfoAndComponents;
using Rows = std::vector<StartValue>;
using Target = const TimelineTarget&;
using Value = const ObjectAnimationData::Value&;

// These are member pointers, not values. Plain applies them through std::invoke, which also
// accepts a function such as AsSize, while MaterialProperty deduces its value type from them.
constexpr auto AsFloat = &ObjectAnimationData::Value::ValueFloat;
constexpr auto AsVector2 = &ObjectAnimationData::Value::ValueVector2;
constexpr auto AsColor = &ObjectAnimationData::Value::ValueColor;

template <class T>
auto On(Handle<T> Entry::* component) {
    // The handle is read from the entry at each call, so a component that the entry gains after
    // the table was built is still found.
    return [component](Target target) -> Handle<Object> { return target.Entry.*component; };
}

/// A position or an angle.
template <class T>
T Offset(Target target, T rest, T value) {
    // With a rest of 100, a value of 20 and a TransformScale of 0.5, the result is 110; an
    // absolute timeline gives 20, without the scale.
    return target.Timeline.Absolute ? value : rest + value * target.Attrs.TransformScale;
}

/// A property whose values are used as they stand; `read` takes one from its holder.
template <class T, class Read, class Set>
StartValue Plain(DataType type, Handle<T> Entry::* component, Read read, Set set) {
    // The captures are by copy, because the row outlives this call in the static table. Neither
    // Absolute nor TransformScale plays a part here.
    return {type, On(component), [=](Target target, Value value) {
                std::invoke(set, *(target.Entry.*component), std::invoke(read, value));
            }};
}

Vector2 AsSize(Value value) {
    // Sizes are stored in the three-part field, so a row for a size must read from there and drop
    // z, not use ValueVector2.
    return Vector2(value.ValueVector3);
}

StartValue AnchoredPosition() {
    return {DataType::AnchoredPosition, On(&Entry::Transform), [](Target target, Value value) {
                // The sum is made in three dimensions to match the stored rest position; z is
                // dropped when it is written.
                const Vector3 place = Offset(target, target.Entry.OriginalAnchoredPosition, value.ValueVector3);
                target.Entry.Transform->SetAnchoredPosition(Vector2(place));
            }};
}

/// The other axis goes back to rest.
StartValue AnchoredAxis(DataType type, int axis) {
    return {type, On(&Entry::Transform), [axis](Target target, Value value) {
                // Starting from rest, not from the current position, makes the result independent
                // of earlier writes. At rest (30, 40), a relative 5 on axis 0 with a scale of 1
                // gives (35, 40).
                Vector2 position(target.Entry.OriginalAnchoredPosition);
                position[axis] = Offset(target, position[axis], value.ValueFloat);
                target.Entry.Transform->SetAnchoredPosition(position);
            }};
}

/// A place in the world, from the rest state's local position.
StartValue Position() {
    return {DataType::Position, On(&Entry::Transform), [](Target target, Value value) {
                target.Entry.Transform->SetPosition(Offset(target, target.Entry.OriginalPosition, value.ValueVector3));
            }};
}

StartValue Shift(DataType type, int axis) {
    return {type, On(&Entry::Transform), [=](Target target, Value value) {
                // The shift is kept in a KinemShift component, which is added on first use, and
                // not in the anchored position. Its rest is 0, so Absolute decides only whether
                // TransformScale applies.
                target.Entry.Transform->GetOrAddComponent<KinemShift>()->SetShift(
                    axis, Offset(target, 0.f, value.ValueFloat));
            }};
}

StartValue Rotation() {
    return {DataType::Rotation, On(&Entry::Transform), [](Target target, Value value) {
                // The rest angles are local too, so a relative value turns the object from its
                // rest state within its parent.
                target.Entry.Transform->SetLocalEulerAngles(
                    Offset(target, target.Entry.OriginalRotation, value.ValueVector3));
            }};
}

StartValue Scale() {
    return {DataType::Scale, On(&Entry::Transform), [](Target target, Value value) {
                // Scale multiplies where positions add, so a relative value of 1 means the rest
                // size. A rest of 2, a value of 0.5 and a TransformScale of 1.5 give 1.5.
                const Vector3 scale = target.Timeline.Absolute ? value.ValueVector3
                                                               : target.Entry.OriginalScale * value.ValueVector3 *
                                                                     target.Attrs.TransformScale;
                target.Entry.Transform->SetLocalScale(scale);
            }};
}

/// The other axis is at rest.
StartValue AnchorAxis(DataType type, int axis, Vector2 Entry::* rest, void (Transform::*set)(Vector2)) {
    return {type, On(&Entry::Transform), [=](Target target, Value value) {
                // The value is taken as it stands even on a relative timeline. `rest` and `set`
                // must name the same anchor, or the other axis would be filled from the wrong
                // corner.
                Vector2 anchor = target.Entry.*rest;
                anchor[axis] = value.ValueFloat;
                (*target.Entry.Transform.*set)(anchor);
            }};
}

Rows TransformRows() {
    using enum DataType;
    constexpr auto Rect = &Entry::Transform;
    // The qualified calls are needed because `using enum` brings in enumerators such as Position
    // and Scale, which hide the functions of the same names.
    return {
        Kinem::AnchoredPosition(),
        AnchoredAxis(AnchoredPositionX, 0),
        AnchoredAxis(AnchoredPositionY, 1),
        Kinem::Position(),
        Shift(ShiftX, 0),
        Shift(ShiftY, 1),
        Kinem::Rotation(),
        Kinem::Scale(),
        Plain(SizeDelta, Rect, AsSize, &Transform::SetSizeDelta),
        Plain(AnchorMin, Rect, AsVector2, &Transform::SetAnchorMin),
        Plain(AnchorMax, Rect, AsVector2, &Transform::SetAnchorMax),
        AnchorAxis(AnchorMinX, 0, &Entry::OriginalAnchorMin, &Transform::SetAnchorMin),
        AnchorAxis(AnchorMinY, 1, &Entry::OriginalAnchorMin, &Transform::SetAnchorMin),
        AnchorAxis(AnchorMaxX, 0, &Entry::OriginalAnchorMax, &Transform::SetAnchorMax),
        AnchorAxis(AnchorMaxY, 1, &Entry::OriginalAnchorMax, &Transform::SetAnchorMax),
        Plain(AnchorOffsetMin, Rect, AsVector2, &Transform::SetOffsetMin),
        Plain(AnchorOffsetMax, Rect, AsVector2, &Transform::SetOffsetMax),
        Plain(AnchorPivot, Rect, AsVector2, &Transform::SetPivot),
        {SceneObject, On(Rect), [](Target target, Value value) { target.Entry.Transform->SetActive(value.ValueBool); }},
    };
}

/// The first that the object has of a group, an image, a label and a sprite.
Handle<Object> FadedComponent(const Entry& entry) {
    // The order matters: a group comes before the graphics, so an object with both a group and an
    // image fades through its group.
    if (entry.CanvasGroup) return entry.CanvasGroup;
    if (entry.Image) return entry.Image;
    if (entry.TextLabel) return entry.TextLabel;
    return entry.SpriteRenderer;
}

/// A starting opacity is always absolute.
template <class T>
StartValue Fade(Handle<T> Entry::* component) {
    StartValue row = Plain(DataType::Fade, component, AsFloat, &T::SetAlpha);
    // Four rows share DataType::Fade, and this test lets at most one of them act. On an object
    // with an image and a label but no group, the image's row matches and the label's row gives
    // null, so the opacity is written once.
    row.Find = [component](Target target) {
        const Handle<Object> faded = FadedComponent(target.Entry);
        return faded == target.Entry.*component ? faded : nullptr;
    };
    return row;
}

StartValue GroupFade() {
    StartValue row = Plain(DataType::GroupFade, &Entry::CanvasGroup, AsFloat, &CanvasGroup::SetAlpha);
    // Here Find is more than a lookup: it calls RequireCanvasGroup on the entry and reads the
    // handle afterwards. Asking for the component can therefore change the entry.
    row.Find = [](Target target) -> Handle<Object> {
        target.Entry.RequireCanvasGroup();
        return target.Entry.CanvasGroup;
    };
    return row;
}

template <class G, class T>
StartValue MaterialProperty(DataType type, Handle<G> Entry::* graphic, T ObjectAnimationData::Value::* read,
                            void (Material::*set)(PropertyId, T)) {
    // The name is checked here and not in Set, so a property that the material lacks gives a
    // warning and null, and the row is passed over. A graphic without a material is checked
    // against the default one.
    const auto find = [=](Target target) -> Handle<Object> {
        const Handle<G>& holder = target.Entry.*graphic;
        if (!holder) return nullptr;
        const std::string& name = target.Timeline.MaterialPropertyName;
        if ((holder->GetMaterial() ? *holder->GetMaterial() : Material::Default()).HasProperty(name)) return holder;
        KinemLogger::Warning("No property Id: '{}' on material", name);
        return nullptr;
    };
    return {type, find, [=](Target target, Value value) {
                // The material is fetched after InstantiateMaterial, so the write goes to the one
                // which that call leaves on the graphic. A pointer taken earlier could refer to
                // another.
                target.Entry.InstantiateMaterial();
                (*(target.Entry.*graphic)->GetMaterial().*set)(target.Timeline.MaterialPropertyName, value.*read);
            }};
}

Rows GraphicRows() {
    using enum DataType;
    // Some types appear once for the image and once for the sprite renderer. Unlike the Fade rows
    // these do not exclude each other, so an object with both gets the value on both.
    return {
        Kinem::Fade(&Entry::CanvasGroup),
        Kinem::Fade(&Entry::Image),
        Kinem::Fade(&Entry::TextLabel),
        Kinem::Fade(&Entry::SpriteRenderer),
        Kinem::GroupFade(),
        Plain(ImageColor, &Entry::Image, AsColor, &Graphic::SetColor),
        Plain(ImageColor, &Entry::SpriteRenderer, AsColor, &Graphic::SetColor),
        Plain(TextColor, &Entry::TextLabel, AsColor, &Graphic::SetColor),
        Plain(SpriteSize, &Entry::SpriteRenderer, AsSize, &SpriteRenderer::SetSize),
        MaterialProperty(MaterialPropertyColor, &Entry::Image, AsColor, &Material::SetColor),
        MaterialProperty(MaterialPropertyColor, &Entry::SpriteRenderer, AsColor, &Material::SetColor),
        MaterialProperty(MaterialPropertyFloat, &Entry::Image, AsFloat, &Material::SetFloat),
        MaterialProperty(MaterialPropertyFloat, &Entry::SpriteRenderer, AsFloat, &Material::SetFloat),
        {CanvasBlock, On(&Entry::CanvasGroup),
         [](Target target, Value value) { target.Entry.CanvasGroup->SetBlocksRaycasts(value.ValueBool); }},
        {Interactable, On(&Entry::CanvasGroup),
         [](Target target, Value value) {
             // One flag drives both settings. If a CanvasBlock value is set on the same group as
             // well, the later write decides whether raycasts are blocked.
             target.Entry.CanvasGroup->SetInteractable(value.ValueBool);
             target.Entry.CanvasGroup->SetBlocksRaycasts(value.ValueBool);
         }},
    };
}

StartValue LayoutSize(DataType type, float LayoutElementSettings::* width, float LayoutElementSettings::* height) {
    return Plain(type, &Entry::LayoutElement, AsVector2, [=](LayoutElement& element, Vector2 size) {
        // The settings are read, changed in two fields and written back whole, so the sizes of the
        // other kinds and the priority keep their values.
        LayoutElementSettings settings = element.Settings();
        settings.*width = size.x;
        settings.*height = size.y;
        element.SetSettings(settings);
    });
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
             // The value arrives as a float and the priority is a whole number, so 2.6 becomes 3.
             settings.LayoutPriority = RoundToInt(value.ValueFloat);
             target.Entry.LayoutElement->SetSettings(settings);
         }},
    };
}

/// Sets the references of a design-system element and applies its design.
template <class T>
StartValue Design(DataType type, Handle<T> Entry::* component, void (*set)(T&, Value)) {
    return {type, On(component), [=](Target target, Value value) {
                T& element = *(target.Entry.*component);
                set(element, value);
                // This has to follow `set`, since it is the step that applies the references just
                // stored.
                element.UpdateDesign();
            }};
}

Rows DesignRows() {
    using enum DataType;
    // The element type is spelled out so that each lambda can convert to the function pointer that
    // Design takes; deduction would fail on a lambda. For the same reason these lambdas must
    // capture nothing.
    return {
        Design<DsImage>(DsImageColor, &Entry::DsImage,
                        [](DsImage& image, Value value) { image.SetColor(value.FillColor); }),
        Design<DsImageSolid>(
            DsImageSolidColor, &Entry::DsImageSolid,
            [](DsImageSolid& solid, Value value) { solid.SetColor(value.FillColor, value.OutlineColor); }),
        Design<DsImageSolid>(DsImageSolidPreset, &Entry::DsImageSolid,
                             [](DsImageSolid& solid, Value value) { solid.SetSolidPreset(value.DsSolidPreset); }),
        Design<DsSpriteRenderer>(DsSpriteColor, &Entry::DsSpriteRenderer,
                                 [](DsSpriteRenderer& sprite, Value value) { sprite.SetColor(value.FillColor); }),
        Design<DsText>(DsTextColor, &Entry::DsText, [](DsText& text, Value value) { text.SetColor(value.FillColor); }),
        Design<DsText>(DsTextPreset, &Entry::DsText,
                       [](DsText& text, Value value) { text.SetTextPreset(value.DsTextPreset); }),
    };
}

}  // namespace

const std::vector<StartValue>& StartValuesOf(DataType type) {
    // Built once, on the first call. Map nodes stay where they are, so a returned reference
    // remains valid when later lookups add types.
    static std::map<DataType, Rows> table = [] {
        std::map<DataType, Rows> byType;
        for (const Rows& rows : {TransformRows(), GraphicRows(), LayoutRows(), DesignRows()}) {
            // Rows of one type keep the order of the lists above, which is the order in which
            // callers meet them.
            for (const StartValue& row : rows) byType[row.Type].push_back(row);
        }
        return byType;
    }();
    // A type without rows gets an empty list here and not an error. That lookup inserts, which is
    // why the table is not const.
    return table[type];
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
