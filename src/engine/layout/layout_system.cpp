/*
 * Collects the objects whose layout is out of date and arranges them from the outermost group
 * inwards. Marking only queues; `Rebuild` turns the queues into roots and passes each through
 * `ArrangeTree`, along axis 0 first and then along axis 1. Objects changed by that work are queued
 * again and taken in a further round, until nothing in scope is left. The measuring methods
 * combine an object's layout elements, its own rectangle and its content into the sizes that it
 * asks for. Group measures are cached by pass number, so `ForgetMeasures` has to come before
 * measuring anything that may have changed.
 */
#include "engine/layout/layout_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

#include "base/logging.h"
#include "base/quick_cast.h"
#include "base/scope_guard.h"
#include "engine/controls/scroll_rect.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"
#include "engine/layout/layout_record.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"

namespace Velkor {
namespace {

/// Resize hooks may change the layout that resized them, but not for ever.
constexpr int MostRounds = 16;

template <class T, class F>
void ForEachEnabled(const GameObject& object, F visit) {
    // By index, because a visit can add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].Get();
        T* found = QuickCast<T>(component);
        if (found && component->IsEnabled()) visit(*found);
    }
}

template <class T>
T* FirstEnabled(const GameObject& object) {
    T* first = nullptr;
    ForEachEnabled<T>(object, [&first](T& each) { first = first ? first : &each; });
    return first;
}

// Counts the object itself, so one without a parent has depth 1 and a null handle 0.
int DepthOf(const Handle<GameObject>& object) {
    int depth = 0;
    for (const GameObject* each = object.Get(); each; each = each->ParentObject()) ++depth;
    return depth;
}

/// Each value from the element of the highest priority that sets it.
LayoutSizes MeasureElements(const GameObject& object, int axis) {
    LayoutSizes sizes;
    int highest = std::numeric_limits<int>::min();
    ForEachEnabled<LayoutElement>(object, [&](const LayoutElement& element) {
        const int priority = element.Settings().LayoutPriority;
        const LayoutSizes own = element.Sizes(axis);
        for (const auto value : {&LayoutSizes::Min, &LayoutSizes::Preferred, &LayoutSizes::Flexible}) {
            if (own.*value >= 0 && (sizes.*value < 0 || priority >= highest)) sizes.*value = own.*value;
        }
        highest = std::max(highest, priority);
    });
    return sizes;
}

LayoutSizes MeasureLabel(const TextLabel& label, int axis) {
    const float preferred = std::max(0.f, label.PreferredSize(axis));
    // A label may always be narrowed, but its height is a firm minimum unless its text can adapt:
    // a preferred height of 40 gives {40, 40, 0}, or {0, 40, 0} with auto size.
    const bool givesWay = axis == 0 || label.AutoSize() || label.Overflow() != TextOverflow::Overflow;
    return {givesWay ? 0 : preferred, preferred, 0};
}

/// The elements have the last word, and a size that they give is not to be squeezed unless they allow it.
LayoutSizes Overrule(LayoutSizes sizes, const LayoutSizes& elements) {
    // A negative size means not set. The preferred size comes first because it replaces all three
    // values, and the others then refine it: a preferred 30 with a minimum of 40 goes from {30,
    // 30, 0} to {40, 40, 0}.
    if (elements.Preferred >= 0) sizes = {elements.Preferred, elements.Preferred, 0};
    if (elements.Min >= 0) sizes.Min = elements.Min;
    if (elements.Flexible >= 0) sizes.Flexible = elements.Flexible;
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

/// For an object with neither a group nor a label: the size of its sprite, or else `otherwise`.
LayoutSizes MeasurePicture(const GameObject& object, int axis, float otherwise) {
    const Graphic* graphic = FirstEnabled<Graphic>(object);
    const float preferred = graphic ? graphic->PreferredSize(axis) : -1;
    const float size = preferred > 0 ? preferred : otherwise;
    return {size, size, 0};
}

bool IsFitted(const GameObject& object, int axis) {
    const ContentSizeFitter* fitter = FirstEnabled<ContentSizeFitter>(object);
    return fitter && (axis == 0 ? fitter->HorizontalFit() : fitter->VerticalFit()) != FitMode::Unconstrained;
}

}  // namespace

LayoutSystem& LayoutSystem::Current() {
    return Stage::Current().System<LayoutSystem>();
}

LayoutSystem::LayoutSystem() {
    Stage::Current().Phase(FramePhase::Layout).Add(Bind(this, &LayoutSystem::RebuildAll));
    Graphic::PreferredSizeChanged().Add(Bind(this, &LayoutSystem::OnPreferredSizeChanged));
}

bool LayoutSystem::IsIgnored(const GameObject& object) {
    bool ignored = false;
    ForEachEnabled<LayoutElement>(object, [&ignored](const LayoutElement& each) { ignored |= each.IgnoreLayout(); });
    return ignored;
}

LayoutGroup* LayoutSystem::GroupOn(const GameObject* object) {
    return object ? FirstEnabled<LayoutGroup>(*object) : nullptr;
}

void LayoutSystem::MarkDirty(GameObject& object) {
    // Only a repeat of the latest mark is caught here, which is cheap; `TakeRoots` drops the other
    // duplicates.
    if (Dirty_.empty() || Dirty_.back() != &object) Dirty_.emplace_back(&object);
}

void LayoutSystem::MarkResized(LayoutController& controller) {
    Resized_.emplace_back(&controller);
}

void LayoutSystem::OnPreferredSizeChanged(Graphic& graphic) {
    if (graphic.IsActiveInHierarchy()) MarkDirty(*graphic.GetObject());
}

void LayoutSystem::Rebuild(GameObject* scope) {
    // A call made from a resize hook during layout returns at once, and what the hook marked waits
    // in the queues for the next round.
    if (Rebuilding_ || (Dirty_.empty() && Resized_.empty())) return;
    Rebuilding_ = true;
    const ScopeGuard done([this] { Rebuilding_ = false; });
    for (int round = 0;; ++round) {
        const std::vector<Handle<GameObject>> roots = TakeRoots(scope);
        if (roots.empty()) return;
        // Sixteen rounds have been arranged by now. The roots just taken are no longer queued, so
        // they rest until something marks them again.
        if (round == MostRounds) {
            const std::string path = roots.front()->HierarchyPath();
            return Log::E(this, InvalidOperationError(fmt::format("The layout of {} does not settle.", path)));
        }
        for (const Handle<GameObject>& root : roots) {
            for (const int axis : {0, 1}) {
                // One axis is finished through the whole tree before the other starts, so heights
                // can be measured against final widths. Measures from the previous axis or root
                // may be stale by now.
                ForgetMeasures();
                // Arranging an earlier root can run hooks that destroy this one.
                if (root) ArrangeTree(*root, axis);
            }
        }
    }
}

std::vector<Handle<GameObject>> LayoutSystem::TakeRoots(GameObject* scope) {
    for (const Handle<LayoutController>& controller : std::exchange(Resized_, {})) {
        if (controller && !controller->FitsArrangement()) MarkDirty(*controller->GetObject());
    }

    std::vector<Handle<GameObject>> roots;
    std::unordered_set<const GameObject*> seen;
    // The queue is emptied before the loop, because roots outside the scope are put back into
    // `Dirty_` while it runs.
    for (const Handle<GameObject>& object : std::exchange(Dirty_, {})) {
        if (!object || !object->IsActiveInHierarchy()) continue;
        GameObject* root = object.Get();
        bool isNew = seen.insert(root).second;
        // Climbs as long as the parent has an enabled group. Meeting an object seen before means
        // that its root is already dealt with: if a row and the column around it are both marked,
        // only the column comes out, whichever was marked first.
        while (isNew && GroupOn(root->ParentObject())) {
            root = root->ParentObject();
            isNew = seen.insert(root).second;
        }
        if (!isNew || !FirstEnabled<LayoutController>(*root)) continue;
        // A root above the scope counts too, since arranging it can resize what the scope holds.
        const bool inScope = !scope || root->IsInside(scope) || scope->IsInside(root);
        (inScope ? roots : Dirty_).emplace_back(root);
    }
    // Roots can still be nested, where an object without a group stands between them. The outer
    // one goes first, as it may change the size that the inner one shares out.
    std::ranges::stable_sort(roots, {}, DepthOf);
    return roots;
}

void LayoutSystem::ArrangeTree(GameObject& object, int axis) {
    if (!object.IsActiveInHierarchy()) return;
    // Fitters size the object before its group shares that size out.
    LayoutGroup* group = GroupOn(&object);
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
        if (&controller != group) Run(controller, axis);
    });
    // Without a group the walk ends here; controllers further down are reached only through roots
    // of their own.
    if (!group) return;
    Run(*group, axis);
    // The children follow once the group has given them their sizes. By index, because arranging
    // can change the list.
    for (std::size_t i = 0; i < object.ChildObjects().size(); ++i) ArrangeTree(*object.ChildObjects()[i], axis);
}

void LayoutSystem::Run(LayoutController& controller, int axis) {
    controller.Arranging_ = true;
    controller.Arrange(axis);
    controller.Arranging_ = false;
    // Noted after `Arrange`, so that it includes what the controller did to its own rectangle.
    controller.ArrangedSize_[axis] = controller.GetTransform()->Size()[axis];
}

LayoutSystem::Wish LayoutSystem::MeasureChild(const GameObject& object, int axis) {
    const LayoutSizes elements = MeasureElements(object, axis);
    if (elements.Preferred >= 0) return {Overrule({}, elements), false};

    // On a fitted axis the rectangle holds the fitter's result, not a wish, so it is passed over
    // and the content decides.
    const OwnSize own = IsFitted(object, axis) ? OwnSize() : OwnSize::Of(*object.GetTransform(), axis);
    // A fixed size goes before the content, though elements can still raise it: 120 with a minimum
    // of 150 becomes {150, 150, 0}.
    if (own.Is == OwnSize::Kind::Fixed) return {Overrule({own.Value, own.Value, 0}, elements), false};

    const bool stretched = own.Is == OwnSize::Kind::Stretched;
    LayoutSizes content = MeasureContent(object, axis);
    // A negative preferred size means that there is no content to measure. A stretched child then
    // asks for no room of its own, only for a share of what is spare.
    if (content.Preferred < 0) content = stretched ? LayoutSizes{0, 0, 1} : MeasurePicture(object, axis, 0);
    return {Overrule(content, elements), stretched};
}

LayoutSizes LayoutSystem::MeasureFit(const GameObject& object, int axis) {
    const LayoutSizes elements = MeasureElements(object, axis);
    LayoutSizes content = MeasureContent(object, axis);
    if (content.Preferred < 0) {
        // Without a sprite the present size is kept, unless an element sets a minimum. That
        // minimum then decides alone: an object 200 wide with a minimum of 50 asks for 50, and so
        // is able to shrink.
        content = MeasurePicture(object, axis, elements.Min >= 0 ? 0 : object.GetTransform()->Size()[axis]);
    }
    return Overrule(content, elements);
}

LayoutSizes LayoutSystem::MeasureContent(const GameObject& object, int axis) {
    if (LayoutGroup* group = GroupOn(&object)) {
        // The exchange stores the current pass and compares the one before, so a group is measured
        // once per pass and axis however often it is asked.
        if (std::exchange(group->MeasuredInPass_[axis], Pass_) != Pass_)
            group->Measured_[axis] = group->MeasureContent(axis);
        return group->Measured_[axis];
    }
    if (const TextLabel* label = FirstEnabled<TextLabel>(object)) return MeasureLabel(*label, axis);
    return IsFitted(object, axis) ? MeasureScrolled(object, axis) : LayoutSizes();
}

LayoutSizes LayoutSystem::MeasureScrolled(const GameObject& object, int axis) {
    const ScrollRect* list = FirstEnabled<ScrollRect>(object);
    // The empty result has a negative preferred size, which sends the callers on to the picture.
    if (!list || !(axis == 0 ? list->Horizontal : list->Vertical) || !list->Content) return {};
    const GameObject& content = *list->Content->GetObject();
    return {0, content.IsActiveSelf() ? MeasureFit(content, axis).Preferred : 0, 0};
}

}  // namespace Velkor
