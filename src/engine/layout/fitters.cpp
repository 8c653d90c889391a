#include "engine/layout/fitters.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"
#include "engine/layout/layout_group.h"
#include "engine/layout/layout_system.h"

namespace Velkor {

FIELD_TABLE(FitSettings, (), (Horizontal, "width"), (Vertical, "height"));
FIELD_TABLE(ContentSizeFitter, (LayoutController), Fit_);
FIELD_TABLE(AspectSettings, (), (Ratio, "ratio"), (Mode, "mode"));
FIELD_TABLE(AspectRatioFitter, (LayoutController), Aspect_);
FIELD_TABLE(LimitSettings, (), (Width, "width"), (Height, "height"));
FIELD_TABLE(SizeLimiter, (LayoutController), Limit_, Inset_, GivenSizeDelta_);

namespace {

constexpr float SmallestRatio = 0.001f;

void ReadFit(AssetReader& reader, const AssetNode& node, FitSettings& fit) {
    if (!node.IsScalar()) return reader.ReadFields(node, ClassOf<FitSettings>(), &fit);
    Axes axes = Axes::None;
    reader.Read(node, axes);
    fit.Horizontal = Includes(axes, 0) ? FitMode::PreferredSize : FitMode::Unconstrained;
    fit.Vertical = Includes(axes, 1) ? FitMode::PreferredSize : FitMode::Unconstrained;
}

void ReadLimit(AssetReader& reader, const AssetNode& node, LimitSettings& limit) {
    if (!node.IsScalar()) return reader.ReadFields(node, ClassOf<LimitSettings>(), &limit);
    reader.Read(node, limit.Width);
}

const bool Registered = RegisterValueReader<FitSettings>(ReadFit) && RegisterValueReader<LimitSettings>(ReadLimit) &&
                        RegisterShorthand("fit", "ContentSizeFitter", "Fit") &&
                        RegisterShorthand("aspect", "AspectRatioFitter", "Aspect") &&
                        RegisterShorthand("limit", "SizeLimiter", "Limit");

}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    Fit_.Horizontal = mode;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    Fit_.Vertical = mode;
    MarkDirty();
}

void ContentSizeFitter::Arrange(int axis) {
    const FitMode mode = axis == 0 ? Fit_.Horizontal : Fit_.Vertical;
    if (mode == FitMode::Unconstrained) return;
    const LayoutGroup* group = LayoutSystem::GroupOn(GetObject()->ParentObject());
    if (group && group->ControlsSize(axis) && !LayoutSystem::IsIgnored(*GetObject())) return;
    const LayoutSizes sizes = LayoutSystem::Current().MeasureFit(*GetObject(), axis);
    GetTransform()->SetSize(axis, mode == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

void ContentSizeFitter::OnChildResized() {
    if (!IsArranging() && !LayoutSystem::GroupOn(GetObject())) MarkDirty();
}

void AspectRatioFitter::SetMode(AspectMode mode) {
    Aspect_.Mode = mode;
    MarkDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    Aspect_.Ratio = ratio;
    MarkDirty();
}

void AspectRatioFitter::Arrange(int) {
    const float ratio = std::max(Aspect_.Ratio, SmallestRatio);
    RectTransform& rect = *GetTransform();
    switch (Aspect_.Mode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            return rect.SetHeight(rect.Width() / ratio);
        case AspectMode::HeightControlsWidth:
            return rect.SetWidth(rect.Height() * ratio);
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent:
            return FitToParent(ratio);
    }
}

void AspectRatioFitter::FitToParent(float ratio) {
    if (!Parent()) return;
    const Vector2 room = Parent()->GetTransform()->Size();
    const float width =
        Aspect_.Mode == AspectMode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
    // Anchored to the whole parent, the rectangle is resized, and so fitted again, whenever the parent is.
    RectTransform::State state = GetTransform()->GetState();
    state.AnchorMin = Vector2(0);
    state.AnchorMax = Vector2(1);
    state.Position = {0, 0, state.Position.z};
    state.SizeDelta = Vector2(width, width / ratio) - room;
    GetTransform()->SetState(state);
}

void SizeLimiter::SetMaxWidth(float width) {
    Limit_.Width = width;
    MarkDirty();
}

void SizeLimiter::SetMaxHeight(float height) {
    Limit_.Height = height;
    MarkDirty();
}

float SizeLimiter::GivenInset(int axis) const {
    return GetTransform()->SizeDelta()[axis] == GivenSizeDelta_[axis] ? Inset_[axis] : 0;
}

void SizeLimiter::Arrange(int axis) {
    const RectTransform& rect = *GetTransform();
    if (rect.AnchorMin()[axis] == rect.AnchorMax()[axis]) return;
    const LayoutGroup* group = LayoutSystem::GroupOn(GetObject()->ParentObject());
    if (group && group->ControlsSize(axis) && !LayoutSystem::IsIgnored(*GetObject())) return;
    const float most = axis == 0 ? Limit_.Width : Limit_.Height;
    const float free = rect.Size()[axis] + 2 * GivenInset(axis);
    Inset(axis, most > 0 ? std::max(0.f, (free - most) / 2) : 0);
}

void SizeLimiter::OnDisable() {
    for (const int axis : {0, 1}) Inset(axis, 0);
    LayoutController::OnDisable();
}

void SizeLimiter::Inset(int axis, float inset) {
    const float change = inset - GivenInset(axis);
    RectTransform::State state = GetTransform()->GetState();
    // Both edges move in by the change, so the pivot moves by its share of what the size loses.
    state.SizeDelta[axis] -= 2 * change;
    state.Position[axis] += change * (1 - 2 * state.Pivot[axis]);
    Inset_[axis] = inset;
    GivenSizeDelta_[axis] = state.SizeDelta[axis];
    if (change != 0) GetTransform()->SetState(state);
}

}  // namespace Velkor
