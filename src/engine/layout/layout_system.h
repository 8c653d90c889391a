#pragma once

#include <cstdint>
#include <vector>

#include "engine/layout/layout.h"

namespace Velkor {

class Graphic;
class LayoutGroup;

/// Remembers what needs layout and runs it. Only the layout components use this; everybody else has `Layout`.
class LayoutSystem : public virtual Object {
public:
    static LayoutSystem& Current();
    LayoutSystem();

    static bool IsIgnored(const GameObject& object);
    /// The enabled group on the object, or null.
    static LayoutGroup* GroupOn(const GameObject* object);

    void MarkDirty(GameObject& object);
    /// Layout itself resizes objects that it then arranges, so this only counts if the size is still news afterwards.
    void MarkResized(LayoutController& controller);

    /// Does the waiting layout that touches `scope`, or all of it for null.
    void Rebuild(GameObject* scope);

    /// What an object asks of its group.
    struct Wish {
        LayoutSizes Sizes;
        /// It takes the whole width of a column, or the whole height of a row.
        bool FillsAcross;
    };
    Wish MeasureChild(const GameObject& object, int axis);
    /// What the object's elements and content ask for, whatever its rectangle says.
    LayoutSizes MeasureFit(const GameObject& object, int axis);
    LayoutSizes MeasureContent(const GameObject& object, int axis);
    /// A fitted list asks for the room that its content takes along the way that it scrolls, and scrolls in less.
    LayoutSizes MeasureScrolled(const GameObject& object, int axis);
    void ForgetMeasures() { ++Pass_; }

private:
    void RebuildAll() { Rebuild(nullptr); }
    void OnPreferredSizeChanged(Graphic& graphic);
    /// The outermost groups of what is waiting, parents first.
    std::vector<Handle<GameObject>> TakeRoots(GameObject* scope);
    void ArrangeTree(GameObject& object, int axis);
    static void Run(LayoutController& controller, int axis);

    std::vector<Handle<GameObject>> Dirty_;
    std::vector<Handle<LayoutController>> Resized_;
    std::uint64_t Pass_ = 1;
    bool Rebuilding_ = false;
};

}  // namespace Velkor
