/*
 * Holds layout controllers that set the size of their own object: from its content, from a ratio,
 * or by moving its edges in or out. Setters store a value and call MarkDirty, and the sizes change
 * later in Arrange. SizeLimiter and EdgeReacher share EdgeInsetter, which remembers the inset it
 * gave so that it can be replaced or taken back. The two are linked: a limiter whose inset changes
 * marks the reachers below it dirty, and these add up the insets of the limiters above them to
 * reach past them.
 */
#include "engine/layout/fitters.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/quick_cast.h"
#include "engine/assets/asset_reader.h"
#include "engine/layout/layout_group.h"
#include "engine/layout/layout_system.h"

namespace Velkor {

FIELD_TABLE(FitSettings, (), (Horizontal, "width"), (Vertical, "height"));
FIELD_TABLE(ContentSizeFitter, (LayoutController), Fit_);
FIELD_TABLE(AspectSettings, (), (Ratio, "ratio"), (Mode, "mode"));
FIELD_TABLE(AspectRatioFitter, (LayoutController), Aspect_);
FIELD_TABLE(LimitSettings, (), (Width, "width"), (Height, "height"));
FIELD_TABLE(EdgeInsetter, (LayoutController), Inset_, GivenSizeDelta_);
FIELD_TABLE(SizeLimiter, (EdgeInsetter), Limit_);
FIELD_TABLE(EdgeReacher, (EdgeInsetter), Reach_);

namespace {

constexpr float SmallestRatio = 0.001f;

void ReadFit(AssetReader& reader, const AssetNode& node, FitSettings& fit) {
    // A node that is not a scalar gives the fields by name. A scalar names the axes to fit to
    // their preferred size, and an axis it leaves out becomes unconstrained.
    if (!node.IsScalar()) return reader.ReadFields(node, ClassOf<FitSettings>(), &fit);
    Axes axes = Axes::None;
    reader.Read(node, axes);
    fit.Horizontal = Includes(axes, 0) ? FitMode::PreferredSize : FitMode::Unconstrained;
    fit.Vertical = Includes(axes, 1) ? FitMode::PreferredSize : FitMode::Unconstrained;
}

void ReadLimit(AssetReader& reader, const AssetNode& node, LimitSettings& limit) {
    if (!node.IsScalar()) return reader.ReadFields(node, ClassOf<LimitSettings>(), &limit);
    // A single value limits the width and leaves the height as it was.
    reader.Read(node, limit.Width);
}

// Runs during static initialisation. The chain stops at the first call that returns false, and
// those after it are not made.
const bool Registered = RegisterValueReader<FitSettings>(ReadFit) && RegisterValueReader<LimitSettings>(ReadLimit) &&
                        RegisterShorthand("fit", "ContentSizeFitter", "Fit") &&
                        RegisterShorthand("aspect", "AspectRatioFitter", "Aspect") &&
                        RegisterShorthand("limit", "SizeLimiter", "Limit") &&
                        RegisterShorthand("reach", "EdgeReacher", "Reach");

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
    // Where the parent's group sets this axis, the fitter gives way, or both would write the same
    // size. An object that the layout ignores still fits itself.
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
    // The floor keeps a ratio of zero or less from reaching the divisions below.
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
    // In a parent of 1600 by 900 with a ratio of 1, fitting takes min(1600, 900) and gives 900 by
    // 900, while enveloping takes the larger and gives 1600 by 1600.
    const float width =
        Aspect_.Mode == AspectMode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
    // Anchored to the whole parent, the rectangle is resized, and so fitted again, whenever the parent is.
    RectTransform::State state = GetTransform()->GetState();
    state.AnchorMin = Vector2(0);
    state.AnchorMax = Vector2(1);
    state.Position = {0, 0, state.Position.z};
    // With the anchors on the parent's corners, SizeDelta is the difference from the parent's
    // size: (-700, 0) for a 900 by 900 result in 1600 by 900.
    state.SizeDelta = Vector2(width, width / ratio) - room;
    GetTransform()->SetState(state);
}

float EdgeInsetter::GivenInset(int axis) const {
    // The inset counts only while SizeDelta is exactly what Inset last recorded. Once something
    // else has written the size, the old inset is no longer part of it, and taking it back would
    // shift the edges wrongly.
    return GetTransform()->SizeDelta()[axis] == GivenSizeDelta_[axis] ? Inset_[axis] : 0;
}

bool EdgeInsetter::Stretches(int axis) const {
    const RectTransform& rect = *GetTransform();
    // With both anchors at one point the size does not follow the parent, so there are no
    // stretched edges to inset.
    if (rect.AnchorMin()[axis] == rect.AnchorMax()[axis]) return false;
    const LayoutGroup* group = LayoutSystem::GroupOn(GetObject()->ParentObject());
    return !group || !group->ControlsSize(axis) || LayoutSystem::IsIgnored(*GetObject());
}

void EdgeInsetter::OnDisable() {
    // An inset of 0 takes back what was given. If the size has been written elsewhere since,
    // GivenInset is 0 and the rectangle stays as it is.
    for (const int axis : {0, 1}) Inset(axis, 0);
    LayoutController::OnDisable();
}

// The inset is the total wanted, not an addition. Going from 0 to 50 lowers SizeDelta by 100 and
// moves the position by 50 with a pivot of 0, by nothing at 0.5 and by -50 at 1. A negative inset
// pushes the edges outwards.
void EdgeInsetter::Inset(int axis, float inset) {
    const float change = inset - GivenInset(axis);
    RectTransform::State state = GetTransform()->GetState();
    // Both edges move in by the change, so the pivot moves by its share of what the size loses.
    state.SizeDelta[axis] -= 2 * change;
    state.Position[axis] += change * (1 - 2 * state.Pivot[axis]);
    Inset_[axis] = inset;
    // Recorded even when nothing changes, so a SizeDelta written elsewhere becomes the new base.
    GivenSizeDelta_[axis] = state.SizeDelta[axis];
    if (change != 0) GetTransform()->SetState(state);
}

void SizeLimiter::SetMaxWidth(float width) {
    Limit_.Width = width;
    MarkDirty();
}

void SizeLimiter::SetMaxHeight(float height) {
    Limit_.Height = height;
    MarkDirty();
}

void SizeLimiter::Arrange(int axis) {
    if (!Stretches(axis)) return;
    const float most = axis == 0 ? Limit_.Width : Limit_.Height;
    // Adds the present inset back to get the size without it, or each pass would undo the one
    // before. With 1600 free and a limit of 1000 the inset is 300; the next pass finds 1000 + 600
    // = 1600 and arrives at 300 again.
    const float free = GetTransform()->Size()[axis] + 2 * GivenInset(axis);
    const float was = GivenInset(axis);
    // A limit of zero or less means no limit.
    Inset(axis, most > 0 ? std::max(0.f, (free - most) / 2) : 0);
    // The column can move without changing its size, so what reaches out of it has to hear of it.
    if (GivenInset(axis) != was) EdgeReacher::MarkInside(*GetObject());
}

void SizeLimiter::OnDisable() {
    // Takes the inset back first, so that the reachers marked next no longer have it to make up
    // for.
    EdgeInsetter::OnDisable();
    EdgeReacher::MarkInside(*GetObject());
}

void EdgeReacher::SetReach(Axes axes) {
    Reach_ = axes;
    MarkDirty();
}

void EdgeReacher::MarkInside(const GameObject& object) {
    for (const auto& child : object.ChildObjects()) {
        // One that is inactive arranges itself when it is enabled.
        if (!child->IsActiveSelf()) continue;
        for (const Ref<Component>& component : child->Components()) {
            if (auto* reacher = QuickCast<EdgeReacher>(component.Get()); reacher && reacher->IsEnabled())
                reacher->MarkDirty();
        }
        // Goes on below reachers and other limiters too, since TakenByLimits counts limiters at
        // any height.
        MarkInside(*child);
    }
}

float EdgeReacher::TakenByLimits(int axis) const {
    // Scales on the way are left as they are: an animation that shrinks a page shrinks what reaches out of it too, and
    // a size that a tween's frame chose would stay after it.
    float taken = 0;
    // Nested limits add up: insets of 300 and 50 on two ancestors give 350.
    for (const GameObject* each = GetObject()->ParentObject(); each; each = each->ParentObject()) {
        const SizeLimiter* limiter = each->GetComponent<SizeLimiter>().Get();
        if (limiter && limiter->IsActiveAndEnabled()) taken += limiter->GivenInset(axis);
    }
    return taken;
}

void EdgeReacher::Arrange(int axis) {
    if (!Stretches(axis)) return;
    // Negated to grow outwards: 350 taken moves each edge out by 350. An axis no longer in Reach_
    // gets 0, which takes back an earlier reach.
    Inset(axis, Includes(Reach_, axis) ? -TakenByLimits(axis) : 0);
}

}  // namespace Velkor
