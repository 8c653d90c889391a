#include <optional>
#include <utility>

#include "base/lists.h"
#include "engine/layout/layout_group.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_logger.h"
#include "tamsel/corvex/design_system/layout_changer_params.h"
#include "tamsel/corvex/kinem/player_converters.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using Value = ObjectAnimationData::Value;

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
Value ValueOf(const Value& value) {
    return value;
}

/// A size that is not set is the one that the object's row or column asks for.
Vector2 PreferredSizeOf(const ObjectParameter& entry) {
    Vector2 size(entry.DsLayoutParamLayoutElement->PreferredWidth, entry.DsLayoutParamLayoutElement->PreferredHeight);
    if (!entry.DsLayoutParamLayoutGroup || !entry.Obj->GetComponent<LineLayoutGroup>()) return size;
    for (const int axis : {0, 1}) {
        if (size[axis] < 0) size[axis] = Layout::MeasureContent(entry.Obj, axis).Preferred;
    }
    return size;
}

/// The timelines that take one object from its state in one layout to that in another.
class Transition {
public:
    Transition(KinemationConverter& converter, const KinemationSetup& step, const DsLayoutConfigParameters& layout,
               const ObjectParameter& initial, const ObjectParameter& target, float delay)
        : Converter_(converter), Step_(step), Layout_(layout), Initial_(initial), Target_(target), Delay_(delay) {}

    ObjectAnimationData Build() {
        Data_.Obj = Target_.Obj;
        if (Target_.DsLayoutParamDsImage) AddImage();
        if (Target_.DsLayoutParamDsSpriteRenderer) AddSpriteRenderer();
        if (Target_.DsLayoutParamDsSolid) AddSolid();
        if (Target_.DsLayoutParamDsText) AddText();
        if (Target_.DsLayoutParamRectTransform) {
            AddRectTransform();
        } else if (Target_.DsLayoutParamTransform) {
            AddTransform();
        }
        if (Target_.DsLayoutParamCanvasGroup) AddCanvasGroup();
        if (Target_.DsLayoutParamLayoutElement) AddLayoutElement();
        return Data_;
    }

    /// Whether the next object starts later than this one, even if none of this one's values differ.
    bool TakesATurn() const {
        return !Data_.TimelineDataList.empty() || Target_.DsLayoutParamDsImage ||
               Target_.DsLayoutParamDsSpriteRenderer || Target_.DsLayoutParamRectTransform;
    }

private:
    template <class Set>
    using SetOf = std::optional<Set> ObjectParameter::*;

    ObjectAnimationData::TimelineData& GetTimelineData(DataType type, Value initial, Value target) {
        return Data_.TimelineDataList.emplace_back(type, true, true, "", std::move(initial),
                                                   std::vector{ObjectAnimationData::TimelineSegment{
                                                       std::move(target), Delay_, Step_.SpDuration, Step_.EaseType}});
    }

    template <class Set>
    const Set& InitialOf(SetOf<Set> set) const {
        if (!(Initial_.*set)) throw InvalidOperationError("The layouts of a changer must list the same parts.");
        return *(Initial_.*set);
    }

    template <class Set, class Read>
    ObjectAnimationData::TimelineData& Add(DataType type, SetOf<Set> set, Read read) {
        return GetTimelineData(type, ValueOf(std::invoke(read, InitialOf(set))),
                               ValueOf(std::invoke(read, *(Target_.*set))));
    }

    template <class Set>
    void AddAtOnce(DataType type, SetOf<Set> set, bool Set::* flag) {
        auto& segment = Add(type, set, flag).TimelineSegmentList.front();
        segment.Delay = segment.Duration = 0;
    }

    /// The changer's flags concern its own object alone.
    bool Ignores(bool flag) const { return Target_.IsSelf && flag; }

    /// Whether that way of hiding a sprite change has the property to itself.
    bool IsTakenBy(ImageChangeType way) const { return Step_.ImageChangeType == way && HasSpriteAnimation_; }

    void AddImage() {
        using Set = DsLayoutParamDsImage;
        constexpr auto Image = &ObjectParameter::DsLayoutParamDsImage;
        const Set& target = *Target_.DsLayoutParamDsImage;
        AddSpriteChange(InitialOf(Image).ImageComponent, target.ImageComponent);
        if (!IsDefined(target.ColorScheme)) throw ArgumentOutOfRangeError("ColorScheme");
        if (target.ColorScheme == colorScheme::Presets) Add(DataType::DsImageColor, Image, &Set::Color1ColorComponent);
    }

    void AddSpriteRenderer() {
        using Set = DsLayoutParamDsSpriteRenderer;
        constexpr auto Renderer = &ObjectParameter::DsLayoutParamDsSpriteRenderer;
        const Set& target = *Target_.DsLayoutParamDsSpriteRenderer;
        AddSpriteChange(InitialOf(Renderer).ImageComponent, target.ImageComponent);
        if (target.OverrideColor) Add(DataType::DsSpriteColor, Renderer, &Set::ColorComponent);
        if (target.DrawMode != SpriteDrawMode::Simple) Add(DataType::SpriteSize, Renderer, &Set::Size);
    }

    void AddSolid() {
        using Set = DsLayoutParamDsSolid;
        Add(DataType::DsImageSolidColor, &ObjectParameter::DsLayoutParamDsSolid, [](const Set& set) {
            return Value{.FillColor = set.FillColorComponent, .OutlineColor = set.OutlineColorComponent};
        });
        Add(DataType::DsImageSolidPreset, &ObjectParameter::DsLayoutParamDsSolid, &Set::SolidComponent);
    }

    void AddText() {
        Add(DataType::DsTextColor, &ObjectParameter::DsLayoutParamDsText, &DsLayoutParamDsText::DsColorComponent);
        Add(DataType::DsTextPreset, &ObjectParameter::DsLayoutParamDsText, &DsLayoutParamDsText::DsTextComponent);
    }

    void AddRectTransform() {
        using Set = DsLayoutParamRectTransform;
        constexpr auto Rect = &ObjectParameter::DsLayoutParamRectTransform;
        const bool moves = !Ignores(Layout_.IgnorePosition);
        if (moves) Add(DataType::AnchoredPosition, Rect, &Set::AnchoredPosition);
        AddSize();
        AddRotationAndScale(Rect);
        if (!moves) return;
        Add(DataType::AnchorMin, Rect, &Set::AnchorMin);
        Add(DataType::AnchorMax, Rect, &Set::AnchorMax);
        // The offsets go last, since the place that they give depends on the pivot.
        Add(DataType::AnchorPivot, Rect, &Set::Pivot);
        Add(DataType::AnchorOffsetMin, Rect, &Set::OffsetMin);
        Add(DataType::AnchorOffsetMax, Rect, &Set::OffsetMax);
    }

    void AddSize() {
        const glm::bvec2 kept(Ignores(Layout_.IgnoreWidth), Ignores(Layout_.IgnoreHeight));
        if (glm::all(kept)) return;
        const Vector2 live = Target_.Obj->GetTransform()->SizeDelta();
        const Vector2 initial =
            glm::any(kept) ? live : InitialOf(&ObjectParameter::DsLayoutParamRectTransform).SizeDelta;
        const Vector2 target = glm::mix(Target_.DsLayoutParamRectTransform->SizeDelta, live, kept);
        GetTimelineData(DataType::SizeDelta, ValueOf(initial), ValueOf(target));
    }

    void AddTransform() {
        constexpr auto Place = &ObjectParameter::DsLayoutParamTransform;
        if (!Ignores(Layout_.IgnorePosition)) Add(DataType::Position, Place, &DsLayoutParamTransform::Position);
        AddRotationAndScale(Place);
    }

    template <class Set>
    void AddRotationAndScale(SetOf<Set> set) {
        if (!Ignores(Layout_.IgnoreRotation))
            AddRotation(InitialOf(set).LocalEulerAngles, (Target_.*set)->LocalEulerAngles);
        if (!Ignores(Layout_.IgnoreScale) && !IsTakenBy(ImageChangeType::Scale)) Add(DataType::Scale, set, &Set::Scale);
    }

    /// Layouts keep angles from 0 to 360, so a tilt of -5 would otherwise be reached by almost a whole turn.
    void AddRotation(Vector3 initial, Vector3 target) {
        const Vector3 live = Target_.Obj->GetTransform()->GetState().Angles;
        for (int axis = 0; axis < 3; ++axis) {
            initial[axis] = live[axis] + DeltaAngle(live[axis], initial[axis]);
            target[axis] = live[axis] + DeltaAngle(live[axis], target[axis]);
        }
        GetTimelineData(DataType::Rotation, ValueOf(initial), ValueOf(target));
    }

    void AddCanvasGroup() {
        using Set = DsLayoutParamCanvasGroup;
        constexpr auto Group = &ObjectParameter::DsLayoutParamCanvasGroup;
        if (!IsTakenBy(ImageChangeType::Fade)) Add(DataType::Fade, Group, &Set::Alpha);
        AddAtOnce(DataType::Interactable, Group, &Set::Interactable);
        AddAtOnce(DataType::CanvasBlock, Group, &Set::BlocksRaycast);
    }

    void AddLayoutElement() {
        using Set = DsLayoutParamLayoutElement;
        constexpr auto Element = &ObjectParameter::DsLayoutParamLayoutElement;
        Add(DataType::LayoutElementFlexibleSize, Element,
            [](const Set& set) { return Vector2(set.FlexibeWidth, set.FlexibeHeight); });
        Add(DataType::LayoutElementMinSize, Element,
            [](const Set& set) { return Vector2(set.MinWidth, set.MinHeight); });
        GetTimelineData(DataType::LayoutElementPreferredSize, ValueOf(PreferredSizeOf(Initial_)),
                        ValueOf(PreferredSizeOf(Target_)));
        AddAtOnce(DataType::LayoutElementIgnoreLayout, Element, &Set::IgnoreLayout);
        Add(DataType::LayoutElementLayoutPriority, Element,
            [](const Set& set) { return static_cast<float>(set.LayoutPriority); });
    }

    void AddSpriteChange(const DsImageComponent& initial, const DsImageComponent& target) {
        const bool changes = initial.GetSprite() != target.GetSprite();
        HasSpriteAnimation_ &= changes && Step_.ImageChangeType != ImageChangeType::Default;
        if (!changes) return;
        switch (Step_.ImageChangeType) {
            case ImageChangeType::Default:
                return ChangeDsImageSprite(0);
            case ImageChangeType::Scale:
                return HideSpriteChange(DataType::Scale, ValueOf(TargetScale()));
            case ImageChangeType::Fade:
                return HideSpriteChange(DataType::Fade, ValueOf(TargetAlpha()));
        }
        throw ArgumentOutOfRangeError("ImageChangeType");
    }

    /// Takes the property to nothing and back, and swaps the sprite in between.
    void HideSpriteChange(DataType type, Value shown) {
        const float half = Step_.SpDuration / 2;
        Data_.TimelineDataList.push_back(
            {.DataType = type,
             .Absolute = true,
             .TimelineSegmentList = {{{}, Delay_, half, Step_.EaseType},
                                     {std::move(shown), Delay_ + half, half, Step_.EaseType}}});
        ChangeDsImageSprite(Delay_ + half);
    }

    Vector3 TargetScale() const {
        if (Target_.DsLayoutParamRectTransform) return Target_.DsLayoutParamRectTransform->Scale;
        if (Target_.DsLayoutParamTransform) return Target_.DsLayoutParamTransform->Scale;
        return Target_.Obj->GetTransform()->LocalScale();
    }

    float TargetAlpha() const {
        if (Target_.DsLayoutParamCanvasGroup) return Target_.DsLayoutParamCanvasGroup->Alpha;
        const DsColorComponent& color = Target_.DsLayoutParamDsImage
                                            ? Target_.DsLayoutParamDsImage->Color1ColorComponent
                                            : Target_.DsLayoutParamDsSpriteRenderer->ColorComponent;
        return color ? color.GetColor().A : 1;
    }

    void ChangeDsImageSprite(float time) {
        if (const auto& set = Target_.DsLayoutParamDsSpriteRenderer) {
            return ScheduleSwap<DsSpriteRenderer>(set->ImageComponent, time);
        }
        ScheduleSwap<DsImage>(Target_.DsLayoutParamDsImage->ImageComponent, time);
    }

    template <class T>
    void ScheduleSwap(const DsImageComponent& image, float time) {
        const Handle<T> element = Target_.Obj->GetComponent<T>();
        if (!element) return;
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
        if (entry.Obj && entry.Active.value_or(false)) entry.Obj->SetActive(true);
    }
    // Whichever layout is current by then, in case code has chosen another meanwhile.
    converter.SetupCustomCallback(Bind(changer, &DsLayoutChanger::CheckAndUpdate), endTime);
}

}  // namespace

void PlayerConverterDsLayoutChanger::SetupDsLayoutChanger(KinemationConverter& converter, const StepContext& step) {
    const KinemationSetup& setup = step.Setup;
    const Handle<DsLayoutChanger> changer = setup.FindLayoutChanger(*step.Cache.front()->Transform);
    if (!changer) return;
    const std::optional<std::string> name = setup.FindLayout(*changer);
    if (!name) return DsLogger::EditorWaning("Layout index maior que lista de layouts.");

    const auto current = changer->GetConfigParameterByLayoutName(changer->GetCurrentLayoutName());
    const DsLayoutConfigParameters target = *changer->GetConfigParameterByLayoutName(*name);
    if (!current || current->ObjectParameterList.size() < target.ObjectParameterList.size()) {
        throw InvalidOperationError("The layouts of a changer must list the same objects.");
    }

    std::vector<ObjectAnimationData> list;
    float lastDelay = 0;
    int turns = 0;
    for (std::size_t i = 0; i < target.ObjectParameterList.size(); ++i) {
        if (!target.ObjectParameterList[i].Obj) continue;
        const float delay = setup.Delay * static_cast<float>(turns);
        Transition transition(converter, setup, target, current->ObjectParameterList[i], target.ObjectParameterList[i],
                              delay);
        list.push_back(transition.Build());
        if (!transition.TakesATurn()) continue;
        lastDelay = delay;
        ++turns;
    }
    if (setup.ForceSetInitialState) PlayerConverterAnimationDataList::SetInitialState(list, step, false);
    PlayerConverterAnimationDataList::SetupAnimationByAnimationDataList(converter, list, step, setup.Loops);
    if (setup.AppliesWholeLayout) {
        ApplyTheRest(converter, changer, target, setup.KinemationAttrs.Scaled(lastDelay + setup.SpDuration));
    }
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
