/*
 * Turns a step that switches a layout changer to another layout into timelines and timed
 * callbacks. SetupDsLayoutChanger pairs the objects of the present and the target layout by index
 * and runs one Transition for each pair, which compares nothing but sprites and otherwise emits a
 * timeline for each part that the target lists. The resulting list goes to the animation data
 * converter. Sprites cannot be tweened, so they are swapped by a callback, halfway through a
 * shrink or a fade if the step asks for one. What the timelines do not cover is applied at the end
 * by the changer itself.
 */
#include <optional>
#include <utility>

#include "base/lists.h"
#include "engine/layout/layout_group.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_logger.h"
#include "tamsel/corvex/design_system/layout_changer_params.h"
#include "tamsel/corvex/kinem/player_converters.h"

namespace Velkor::Tamsel::Corvex::Kinem {

using namespace PlayerConverters;
namespace {

using Value = ObjectAnimationData::Value;

// Each overload fills the field that a timeline of the matching type reads and leaves the others
// at their defaults. Between picks the overload by the type of what it has read.
Value ValueOf(bool flag) {
    return {.ValueBool = flag};
}
Value ValueOf(float number) {
    return {.ValueFloat = number};
}
/// In both vectors, since sizes and positions are read from the longer one.
Value ValueOf(Vector2 vector) {
    return {.ValueVector3 = Vector3(vector, 0), .ValueVector2 = vector};
}
Value ValueOf(Vector3 vector) {
    return {.ValueVector3 = vector};
}
Value ValueOf(const DsColorComponent& color) {
    return {.FillColor = color};
}
Value ValueOf(const DsSolidComponent& solid) {
    return {.DsSolidPreset = solid};
}
Value ValueOf(const DsTextComponent& style) {
    return {.DsTextPreset = style};
}
// Lets a reader build a whole Value itself, as the solid's colour does to carry its fill and its
// outline together.
Value ValueOf(const Value& value) {
    return value;
}

/// A size that is not set is the one that the object's row or column asks for.
Vector2 PreferredSizeOf(const ObjectParameter& entry) {
    Vector2 size(entry.DsLayoutParamLayoutElement->PreferredWidth, entry.DsLayoutParamLayoutElement->PreferredHeight);
    if (!entry.DsLayoutParamLayoutGroup || !entry.Obj->GetComponent<LineLayoutGroup>()) return size;
    for (const int axis : {0, 1}) {
        // Measured on the live object. With a stored size of (-1, 40) and content that asks for a
        // width of 120, the result is (120, 40). A layout without a layout group, or an object
        // without a line group, keeps the -1.
        if (size[axis] < 0) size[axis] = Layout::MeasureContent(entry.Obj, axis).Preferred;
    }
    return size;
}

/// Whether an object's layouts have that set of parameters.
template <class Set>
bool ParamExists(const Boxed<Set>& set) {
    return set.has_value();
}

/// The timelines that take one object from its state in one layout to that in another. Each builder gives the
/// timeline of one property, or none.
class Transition {
public:
    using Timeline = std::optional<ObjectAnimationData::TimelineData>;

    // Apart from the delay, the arguments are kept as references, so a Transition must not outlive
    // the step, the layouts or the converter. The loop in SetupDsLayoutChanger uses each one
    // within a single pass.
    Transition(KinemationConverter& converter, const KinemationSetup& step, const DsLayoutConfigParameters& layout,
               const ObjectParameter& initial, const ObjectParameter& target, float delay)
        : Converter_(converter), Step_(step), Layout_(layout), Initial_(initial), Target_(target), Delay_(delay) {}

    // To be called once, since it appends to Data_ and a second call would add the timelines
    // again.
    ObjectAnimationData Build() {
        Data_.Obj = Target_.Obj;
        // The sprite builders have to run before those for scale and opacity. They settle
        // HasSpriteAnimation_, which IsTakenBy reads further down to leave out a second timeline
        // for the same property.
        if (ParamExists(Target_.DsLayoutParamDsImage)) {
            Add(GetTimelineDataDsImageSprite());
            Add(GetTimelineDataDsImageColor());
        }
        if (ParamExists(Target_.DsLayoutParamDsSpriteRenderer)) {
            Add(GetTimelineDataDsSpriteRendererSprite());
            Add(GetTimelineDataDsSpriteRendererColor());
            Add(GetTimelineDataDsSpriteRendererSize());
        }
        if (ParamExists(Target_.DsLayoutParamDsSolid)) {
            Add(GetTimelineDataDsImageSolidColor());
            Add(GetTimelineDataDsImageSolidPreset());
        }
        if (ParamExists(Target_.DsLayoutParamDsText)) {
            Add(GetTimelineDataDsTextColor());
            Add(GetTimelineDataDsTextPreset());
        }
        // An object with both sets follows the rect transform's, and its plain transform values
        // are not used.
        if (ParamExists(Target_.DsLayoutParamRectTransform)) {
            AddRectTransform();
        } else if (ParamExists(Target_.DsLayoutParamTransform)) {
            if (!Ignores(Layout_.IgnorePosition)) Add(GetTimelineDataTransformPosition());
            if (!Ignores(Layout_.IgnoreRotation)) Add(GetTimelineDataTransformRotation());
            if (ScalesApart()) Add(GetTimelineDataTransformScale());
        }
        if (ParamExists(Target_.DsLayoutParamCanvasGroup)) {
            if (!IsTakenBy(ImageChangeType::Fade)) Add(GetTimelineDataCanvasGroupFade());
            Add(GetTimelineDataCanvasGroupInteractable());
            Add(GetTimelineDataCanvasGroupBlocksRaycast());
        }
        if (ParamExists(Target_.DsLayoutParamLayoutElement)) {
            Add(GetTimelineDataLayoutElementFlexibleSize());
            Add(GetTimelineDataLayoutElementMinSize());
            Add(GetTimelineDataLayoutElementPreferredSize());
            Add(GetTimelineDataLayoutElementIgnoreLayout());
            Add(GetTimelineDataLayoutElementLayoutPriority());
        }
        // Returns a copy, because TakesATurn still reads Data_ afterwards.
        return Data_;
    }

    /// Whether the next object starts later than this one, even if none of this one's values differ.
    bool TakesATurn() const {
        // Meaningful only after Build, which fills the list. If a changer's own entry has just a
        // plain transform whose position, rotation and scale are all ignored, it yields no
        // timeline and takes no turn, so the next object starts with the same delay.
        return !Data_.TimelineDataList.empty() || Target_.DsLayoutParamDsImage ||
               Target_.DsLayoutParamDsSpriteRenderer || Target_.DsLayoutParamRectTransform;
    }

    /// The common timeline: from the present layout's value to the target's, in one segment.
    Timeline GetTimelineData(DataType type, Value initial, Value target, float duration, float delay, EaseType easeType,
                             bool absolute) const {
        // Both structs are filled by position, so this depends on the order of their fields. Delay
        // and Duration are both floats, and exchanging them in the declaration would still compile
        // while swapping their meaning here.
        return ObjectAnimationData::TimelineData{
            type,
            true,
            absolute,
            "",
            std::move(initial),
            std::vector{ObjectAnimationData::TimelineSegment{std::move(target), delay, duration, easeType}}};
    }

    /// A size whose other axis keeps the object's live value.
    Timeline GetTimelineDataRectTransformSizeDeltaX() const { return SizeDelta({false, true}); }
    // True marks the axis to keep, so this animates the height alone. The target must have rect
    // transform parameters, since SizeDelta reads them without a check.
    Timeline GetTimelineDataRectTransformSizeDeltaY() const { return SizeDelta({true, false}); }

private:
    // Points to the member of ObjectParameter that holds one set of parameters, so that the same
    // set can be read from both layouts.
    template <class Set>
    using SetOf = Boxed<Set> ObjectParameter::*;

    void Add(Timeline timeline) {
        if (timeline) Data_.TimelineDataList.push_back(std::move(*timeline));
    }

    template <class Set>
    const Set& InitialOf(SetOf<Set> set) const {
        // Build has checked only the target for the set, so the present layout is checked here.
        // The error is not caught in SetupDsLayoutChanger and ends the setup of the whole step.
        if (!(Initial_.*set)) throw InvalidOperationError("The layouts of a changer must list the same parts.");
        return *(Initial_.*set);
    }

    /// From the present layout's value to the target's, as `read` takes them from a set.
    template <class Set, class Read>
    Timeline Between(DataType type, SetOf<Set> set, Read read, bool absolute) const {
        // With std::invoke, `read` may be a pointer to a field or a lambda that combines several
        // fields.
        return GetTimelineData(type, ValueOf(std::invoke(read, InitialOf(set))),
                               ValueOf(std::invoke(read, *(Target_.*set))), Step_.SpDuration, Delay_, Step_.EaseType,
                               absolute);
    }

    /// A switch, which changes as the step starts.
    template <class Set>
    Timeline AtOnce(DataType type, SetOf<Set> set, bool Set::* flag) const {
        Timeline timeline = Between(type, set, flag, false);
        auto& segment = timeline->TimelineSegmentList.front();
        // This also drops the object's turn: with a delay of 0.4 its opacity waits, but the switch
        // does not.
        segment.Delay = segment.Duration = 0;
        return timeline;
    }

    /// The changer's flags concern its own object alone.
    bool Ignores(bool flag) const { return Target_.IsSelf && flag; }

    /// Whether that way of hiding a sprite change has the property to itself.
    bool IsTakenBy(ImageChangeType way) const { return Step_.ImageChangeType == way && HasSpriteAnimation_; }

    // A sprite change by scale already has a timeline that ends at the target scale, and a second
    // one would animate the same property against it.
    bool ScalesApart() const { return !Ignores(Layout_.IgnoreScale) && !IsTakenBy(ImageChangeType::Scale); }

    Timeline GetTimelineDataDsImageSprite() {
        return SpriteChange(InitialOf(&ObjectParameter::DsLayoutParamDsImage).ImageComponent,
                            Target_.DsLayoutParamDsImage->ImageComponent);
    }

    Timeline GetTimelineDataDsImageColor() const {
        using Set = DsLayoutParamDsImage;
        const Set& target = *Target_.DsLayoutParamDsImage;
        if (!IsDefined(target.ColorScheme)) throw ArgumentOutOfRangeError("ColorScheme");
        // Only the preset scheme takes its colour from Color1ColorComponent here, so an object
        // with another scheme, or without a live DsImage, gets no colour timeline.
        if (target.ColorScheme != colorScheme::Presets || !Target_.Obj->GetComponent<DsImage>()) return std::nullopt;
        return Between(DataType::DsImageColor, &ObjectParameter::DsLayoutParamDsImage, &Set::Color1ColorComponent,
                       false);
    }

    Timeline GetTimelineDataDsSpriteRendererSprite() {
        return SpriteChange(InitialOf(&ObjectParameter::DsLayoutParamDsSpriteRenderer).ImageComponent,
                            Target_.DsLayoutParamDsSpriteRenderer->ImageComponent);
    }

    Timeline GetTimelineDataDsSpriteRendererColor() const {
        using Set = DsLayoutParamDsSpriteRenderer;
        if (!Target_.DsLayoutParamDsSpriteRenderer->OverrideColor) return std::nullopt;
        return Between(DataType::DsSpriteColor, &ObjectParameter::DsLayoutParamDsSpriteRenderer, &Set::ColorComponent,
                       false);
    }

    Timeline GetTimelineDataDsSpriteRendererSize() const {
        using Set = DsLayoutParamDsSpriteRenderer;
        if (Target_.DsLayoutParamDsSpriteRenderer->DrawMode == SpriteDrawMode::Simple) return std::nullopt;
        return Between(DataType::SpriteSize, &ObjectParameter::DsLayoutParamDsSpriteRenderer, &Set::Size, false);
    }

    Timeline GetTimelineDataDsImageSolidColor() const {
        return Between(
            DataType::DsImageSolidColor, &ObjectParameter::DsLayoutParamDsSolid,
            [](const DsLayoutParamDsSolid& set) {
                return Value{.FillColor = set.FillColorComponent, .OutlineColor = set.OutlineColorComponent};
            },
            false);
    }

    Timeline GetTimelineDataDsImageSolidPreset() const {
        return Between(DataType::DsImageSolidPreset, &ObjectParameter::DsLayoutParamDsSolid,
                       &DsLayoutParamDsSolid::SolidComponent, false);
    }

    Timeline GetTimelineDataDsTextColor() const {
        return Between(DataType::DsTextColor, &ObjectParameter::DsLayoutParamDsText,
                       &DsLayoutParamDsText::DsColorComponent, false);
    }

    Timeline GetTimelineDataDsTextPreset() const {
        return Between(DataType::DsTextPreset, &ObjectParameter::DsLayoutParamDsText,
                       &DsLayoutParamDsText::DsTextComponent, false);
    }

    void AddRectTransform() {
        // The anchors, the pivot and the offsets would move the object too, so they are left out
        // together with the position. The size is not, as it has flags of its own for width and
        // height.
        const bool moves = !Ignores(Layout_.IgnorePosition);
        if (moves) Add(GetTimelineDataRectTransformAnchoredPosition());
        Add(GetTimelineDataRectTransformSizeDelta());
        if (!Ignores(Layout_.IgnoreRotation)) Add(GetTimelineDataRectTransformRotation());
        if (ScalesApart()) Add(GetTimelineDataRectTransformScale());
        if (!moves) return;
        Add(GetTimelineDataRectTransformAnchorMin());
        Add(GetTimelineDataRectTransformAnchorMax());
        // The offsets go last, since the place that they give depends on the pivot.
        Add(GetTimelineDataRectTransformAnchoredPivot());
        Add(GetTimelineDataRectTransformAnchoredOffsetMin());
        Add(GetTimelineDataRectTransformAnchoredOffsetMax());
    }

    template <class Read>
    Timeline OfRect(DataType type, Read read) const {
        // Absolute, because a layout stores final values. Otherwise a position of 100 would be
        // added to the rest position, and a scale of 2 would double the rest scale.
        return Between(type, &ObjectParameter::DsLayoutParamRectTransform, read, true);
    }

    Timeline GetTimelineDataRectTransformAnchoredPosition() const {
        return OfRect(DataType::AnchoredPosition, &DsLayoutParamRectTransform::AnchoredPosition);
    }
    Timeline GetTimelineDataRectTransformAnchorMin() const {
        return OfRect(DataType::AnchorMin, &DsLayoutParamRectTransform::AnchorMin);
    }
    Timeline GetTimelineDataRectTransformAnchorMax() const {
        return OfRect(DataType::AnchorMax, &DsLayoutParamRectTransform::AnchorMax);
    }
    Timeline GetTimelineDataRectTransformAnchoredPivot() const {
        return OfRect(DataType::AnchorPivot, &DsLayoutParamRectTransform::Pivot);
    }
    Timeline GetTimelineDataRectTransformAnchoredOffsetMin() const {
        return OfRect(DataType::AnchorOffsetMin, &DsLayoutParamRectTransform::OffsetMin);
    }
    Timeline GetTimelineDataRectTransformAnchoredOffsetMax() const {
        return OfRect(DataType::AnchorOffsetMax, &DsLayoutParamRectTransform::OffsetMax);
    }
    Timeline GetTimelineDataRectTransformScale() const {
        return OfRect(DataType::Scale, &DsLayoutParamRectTransform::Scale);
    }
    Timeline GetTimelineDataRectTransformRotation() const {
        return Rotation(InitialOf(&ObjectParameter::DsLayoutParamRectTransform).LocalEulerAngles,
                        Target_.DsLayoutParamRectTransform->LocalEulerAngles);
    }

    Timeline GetTimelineDataRectTransformSizeDelta() const {
        return SizeDelta({Ignores(Layout_.IgnoreWidth), Ignores(Layout_.IgnoreHeight)});
    }

    /// An axis that is kept stays at the object's live size, and then so does the start.
    Timeline SizeDelta(glm::bvec2 kept) const {
        // With both axes kept there is nothing to animate.
        if (glm::all(kept)) return std::nullopt;
        const Vector2 live = Target_.Obj->GetTransform()->SizeDelta();
        const Vector2 initial =
            glm::any(kept) ? live : InitialOf(&ObjectParameter::DsLayoutParamRectTransform).SizeDelta;
        // Where `kept` is true, mix picks the live value. With a live size of (200, 50), a target
        // of (300, 80) and the height kept, the timeline runs from (200, 50) to (300, 50).
        const Vector2 target = glm::mix(Target_.DsLayoutParamRectTransform->SizeDelta, live, kept);
        return GetTimelineData(DataType::SizeDelta, ValueOf(initial), ValueOf(target), Step_.SpDuration, Delay_,
                               Step_.EaseType, true);
    }

    Timeline GetTimelineDataTransformPosition() const {
        return Between(DataType::Position, &ObjectParameter::DsLayoutParamTransform, &DsLayoutParamTransform::Position,
                       true);
    }
    Timeline GetTimelineDataTransformRotation() const {
        return Rotation(InitialOf(&ObjectParameter::DsLayoutParamTransform).LocalEulerAngles,
                        Target_.DsLayoutParamTransform->LocalEulerAngles);
    }
    Timeline GetTimelineDataTransformScale() const {
        return Between(DataType::Scale, &ObjectParameter::DsLayoutParamTransform, &DsLayoutParamTransform::Scale, true);
    }

    /// Layouts keep angles from 0 to 360, so a tilt of -5 would otherwise be reached by almost a whole turn.
    Timeline Rotation(Vector3 initial, Vector3 target) const {
        const Vector3 live = Target_.Obj->GetTransform()->GetState().Angles;
        for (int axis = 0; axis < 3; ++axis) {
            // Both ends are rewritten as the equivalent angle nearest to the live one, axis by
            // axis. With a live angle of 10, a start of 350 becomes -10 and a target of 20 stays
            // 20, so the object turns by 30 instead of back by 330.
            initial[axis] = live[axis] + DeltaAngle(live[axis], initial[axis]);
            target[axis] = live[axis] + DeltaAngle(live[axis], target[axis]);
        }
        return GetTimelineData(DataType::Rotation, ValueOf(initial), ValueOf(target), Step_.SpDuration, Delay_,
                               Step_.EaseType, true);
    }

    Timeline GetTimelineDataCanvasGroupFade() const {
        return Between(DataType::Fade, &ObjectParameter::DsLayoutParamCanvasGroup, &DsLayoutParamCanvasGroup::Alpha,
                       true);
    }
    Timeline GetTimelineDataCanvasGroupInteractable() const {
        return AtOnce(DataType::Interactable, &ObjectParameter::DsLayoutParamCanvasGroup,
                      &DsLayoutParamCanvasGroup::Interactable);
    }
    Timeline GetTimelineDataCanvasGroupBlocksRaycast() const {
        return AtOnce(DataType::CanvasBlock, &ObjectParameter::DsLayoutParamCanvasGroup,
                      &DsLayoutParamCanvasGroup::BlocksRaycast);
    }

    Timeline GetTimelineDataLayoutElementFlexibleSize() const {
        return Between(
            DataType::LayoutElementFlexibleSize, &ObjectParameter::DsLayoutParamLayoutElement,
            [](const DsLayoutParamLayoutElement& set) { return Vector2(set.FlexibeWidth, set.FlexibeHeight); }, false);
    }
    Timeline GetTimelineDataLayoutElementMinSize() const {
        return Between(
            DataType::LayoutElementMinSize, &ObjectParameter::DsLayoutParamLayoutElement,
            [](const DsLayoutParamLayoutElement& set) { return Vector2(set.MinWidth, set.MinHeight); }, false);
    }
    // PreferredSizeOf reads the present layout without going through InitialOf. This holds because
    // Build asks for the flexible size first, which throws if the present layout lacks a layout
    // element.
    Timeline GetTimelineDataLayoutElementPreferredSize() const {
        return GetTimelineData(DataType::LayoutElementPreferredSize, ValueOf(PreferredSizeOf(Initial_)),
                               ValueOf(PreferredSizeOf(Target_)), Step_.SpDuration, Delay_, Step_.EaseType, false);
    }
    Timeline GetTimelineDataLayoutElementIgnoreLayout() const {
        return AtOnce(DataType::LayoutElementIgnoreLayout, &ObjectParameter::DsLayoutParamLayoutElement,
                      &DsLayoutParamLayoutElement::IgnoreLayout);
    }
    // The priority is cast to float because an integer would convert equally well to bool and to
    // float, which makes the call of ValueOf ambiguous.
    Timeline GetTimelineDataLayoutElementLayoutPriority() const {
        return Between(
            DataType::LayoutElementLayoutPriority, &ObjectParameter::DsLayoutParamLayoutElement,
            [](const DsLayoutParamLayoutElement& set) { return static_cast<float>(set.LayoutPriority); }, false);
    }

    /// The sprite's change, hidden as the step asks; none when the sprite stays.
    Timeline SpriteChange(const DsImageComponent& initial, const DsImageComponent& target) {
        const bool changes = initial.GetSprite() != target.GetSprite();
        // Set before the early return, so that an unchanged sprite, or one swapped without hiding,
        // leaves scale and opacity to their ordinary timelines.
        HasSpriteAnimation_ &= changes && Step_.ImageChangeType != ImageChangeType::Default;
        if (!changes) return std::nullopt;
        switch (Step_.ImageChangeType) {
            case ImageChangeType::Default:
                // Time 0 and not Delay_, so the new sprite shows without waiting for the object's
                // turn.
                ChangeDsImageSprite(0);
                return std::nullopt;
            case ImageChangeType::Scale:
                return ChangeSpriteByScale(Step_.SpDuration, Delay_, Step_.EaseType);
            case ImageChangeType::Fade:
                return ChangeSpriteByFade(Step_.SpDuration, Delay_, Step_.EaseType);
        }
        // Reached only by a value outside the enum, since the cases above all return.
        throw ArgumentOutOfRangeError("ImageChangeType");
    }

    /// Shrinks the object to nothing and back to its target scale, and swaps the sprite in between.
    Timeline ChangeSpriteByScale(float duration, float delay, EaseType easeType) {
        return Hidden(DataType::Scale, ValueOf(TargetScale()), duration, delay, easeType);
    }

    /// Fades the object out and back to its target opacity, and swaps the sprite in between.
    Timeline ChangeSpriteByFade(float duration, float delay, EaseType easeType) {
        return Hidden(DataType::Fade, ValueOf(TargetAlpha()), duration, delay, easeType);
    }

    Timeline Hidden(DataType type, Value shown, float duration, float delay, EaseType easeType) {
        // With a duration of 0.6 and a delay of 0.2, the object is hidden from 0.2 to 0.5, the
        // sprite is swapped at 0.5, and the object comes back from 0.5 to 0.8. Segments do not
        // chain, so the second one's delay has to include the first one's half.
        const float half = duration / 2;
        // The swap's time is not divided by the step's time scale, unlike the timelines'.
        ChangeDsImageSprite(delay + half);
        // The first segment's empty value is zero, which means no size or no opacity. Absolute
        // makes the second end at `shown` itself and not at a multiple of the rest state. No
        // starting value is given, unlike in GetTimelineData.
        return ObjectAnimationData::TimelineData{
            .DataType = type,
            .Absolute = true,
            .TimelineSegmentList = {{{}, delay, half, easeType}, {std::move(shown), delay + half, half, easeType}}};
    }

    // The layout's scale is preferred, as the ordinary scale timeline is left out and this one
    // must end where that would have. Without a stored scale the object returns to its live one.
    Vector3 TargetScale() const {
        if (Target_.DsLayoutParamRectTransform) return Target_.DsLayoutParamRectTransform->Scale;
        if (Target_.DsLayoutParamTransform) return Target_.DsLayoutParamTransform->Scale;
        return Target_.Obj->GetTransform()->LocalScale();
    }

    // A canvas group's opacity goes first, since its own fade is left out in favour of this one.
    // Otherwise the alpha of the element's colour is used, or 1 if that colour is empty. One of
    // the two sprite sets must be present, which holds because only a sprite change leads here.
    float TargetAlpha() const {
        if (Target_.DsLayoutParamCanvasGroup) return Target_.DsLayoutParamCanvasGroup->Alpha;
        const DsColorComponent& color = Target_.DsLayoutParamDsImage
                                            ? Target_.DsLayoutParamDsImage->Color1ColorComponent
                                            : Target_.DsLayoutParamDsSpriteRenderer->ColorComponent;
        return color ? color.GetColor().A : 1;
    }

    void ChangeDsImageSprite(float time) {
        // If the target lists both kinds of element, the sprite renderer gets the swap. Without
        // one, the image's set is read unchecked, as a sprite change implies one of the two.
        if (const auto& set = Target_.DsLayoutParamDsSpriteRenderer) {
            return ScheduleSwap<DsSpriteRenderer>(set->ImageComponent, time);
        }
        ScheduleSwap<DsImage>(Target_.DsLayoutParamDsImage->ImageComponent, time);
    }

    template <class T>
    void ScheduleSwap(const DsImageComponent& image, float time) {
        const Handle<T> element = Target_.Obj->GetComponent<T>();
        // The layout may list parameters for a component that the object does not have, and then
        // no swap is scheduled.
        if (!element) return;
        // Captured by value, because `image` refers into the layout copy of SetupDsLayoutChanger,
        // which may be gone by the time the callback runs.
        const auto swap = [element, image] {
            element->SetSprite(image);
            element->UpdateDesign();
        };
        Converter_.SetupCustomCallback(Bind(element, swap), time);
    }

    KinemationConverter& Converter_;
    const KinemationSetup& Step_;
    const DsLayoutConfigParameters& Layout_;
    const ObjectParameter& Initial_;
    const ObjectParameter& Target_;
    const float Delay_;
    ObjectAnimationData Data_;
    /// An object without any sprite counts as having one.
    bool HasSpriteAnimation_ = true;
};

void ApplyTheRest(KinemationConverter& converter, const Handle<DsLayoutChanger>& changer,
                  const DsLayoutConfigParameters& layout, float endTime) {
    for (const ObjectParameter& entry : layout.ObjectParameterList) {
        // Done during the setup, so that an object which the target shows is active while its
        // timelines run. One whose Active is false or not set is left alone here, so that it does
        // not vanish before its animation has played.
        if (entry.Obj && entry.Active.value_or(false)) entry.Obj->SetActive(true);
    }
    // Whichever layout is current by then, in case code has chosen another meanwhile.
    converter.SetupCustomCallback(Bind(changer, &DsLayoutChanger::CheckAndUpdate), endTime);
}

}  // namespace

// Does nothing if the step finds no changer, and only warns if it finds no layout. The changer is
// looked up from the first object in the cache, which is the animator's own.
void PlayerConverterDsLayoutChanger::SetupDsLayoutChanger(KinemationConverter& converter, const StepContext& step) {
    const KinemationSetup& setup = step.Setup;
    const Handle<DsLayoutChanger> changer = setup.FindLayoutChanger(*step.Cache.front()->Transform);
    if (!changer) return;
    const std::optional<std::string> name = setup.FindLayout(*changer);
    if (!name) return DsLogger::EditorWaning("Layout index maior que lista de layouts.");

    const auto current = changer->GetConfigParameterByLayoutName(changer->GetCurrentLayoutName());
    // A copy, so that the references which the transitions hold into it stay valid throughout the
    // loop.
    const DsLayoutConfigParameters target = *changer->GetConfigParameterByLayoutName(*name);
    // Entries are paired by index, so the layouts must list their objects in the same order; only
    // the counts are compared. A present layout with more entries is accepted and its surplus
    // ignored, while one with fewer would be read past its end.
    if (!current || current->ObjectParameterList.size() < target.ObjectParameterList.size()) {
        throw InvalidOperationError("The layouts of a changer must list the same objects.");
    }

    std::vector<ObjectAnimationData> list;
    float lastDelay = 0;
    int turns = 0;
    for (std::size_t i = 0; i < target.ObjectParameterList.size(); ++i) {
        if (!target.ObjectParameterList[i].Obj) continue;
        // Counts turns and not indices, so that objects with nothing to show leave no gap. With a
        // step delay of 0.1 and four objects of which the second takes no turn, the delays are 0,
        // 0.1, 0.1 and 0.2.
        const float delay = setup.Delay * static_cast<float>(turns);
        Transition transition(converter, setup, target, current->ObjectParameterList[i], target.ObjectParameterList[i],
                              delay);
        list.push_back(transition.Build());
        if (!transition.TakesATurn()) continue;
        // Ends up as the delay of the last object that took a turn, 0.2 in that example. Adding a
        // duration of 0.5 gives an end time of 0.7 before scaling.
        lastDelay = delay;
        ++turns;
    }
    if (setup.ForceSetInitialState) PlayerConverterAnimationDataList::SetInitialState(list, step, false);
    PlayerConverterAnimationDataList::SetupAnimationByAnimationDataList(converter, list, step, setup.Loops);
    if (setup.AppliesWholeLayout) {
        // The end time goes through Scaled to keep step with the timelines. If it came too early,
        // the final update would cut into objects that are still moving.
        ApplyTheRest(converter, changer, target, setup.KinemationAttrs.Scaled(lastDelay + setup.SpDuration));
    }
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
