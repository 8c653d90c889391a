#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/reflected.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/waits.h"

namespace Velkor {

/// A component or data asset that can tell what is wrong with the way it was authored.
class IValidated : public virtual Object {
public:
    /// Asked by the asset check only, on a template. Each sentence added is reported with the file and line.
    virtual void OnValidate([[maybe_unused]] std::vector<std::string>& problems) {}
};

/// A behaviour of a game object. Assets and cloning know it by its field table:
///
///     class CardView : public Component { REFLECTED(CardView); Handle<Image> Icon_; ... };
///     FIELD_TABLE(CardView, (Component), Icon_, (Badge_, Optional), Flip);
///
/// An error that leaves a hook is logged and stops nothing else.
class Component : public SceneObject, public IValidated {
    REFLECTED(Component);

public:
    bool IsEnabled() const { return Enabled_; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return Running_; }
    /// True from OnStart on.
    bool HasStarted() const { return Started_; }
    /// True while its object is being destroyed, and with it everything under it.
    bool IsObjectBeingDestroyed() const;
    /// True from the moment it is being destroyed, with its object or alone: its own OnDisable sees it so.
    bool IsBeingDestroyed() const { return BeingDestroyed_; }

    /// Destroys this component alone, before this frame is drawn.
    void Remove();
    void RemoveNow();

    // The waits of the same names in Wait. They go on while the object is inactive, and end as cancelled once the
    // component is destroyed, so the code after them never meets a destroyed component.
    Task<> WaitSeconds(float seconds, CancellationToken token = {}) const;
    Task<> NextFrame(CancellationToken token = {}) const;
    Task<> EndOfFrame(CancellationToken token = {}) const;
    Task<> WaitUntil(Callback<bool()> condition, CancellationToken token = {}) const;

    // Calls in game time, from the next frame on. They die with the component, so a bare lambda may capture `this`.
    ScheduledCall CallAfter(float seconds, Action<> action) const;
    ScheduledCall CallRepeating(float firstSeconds, float intervalSeconds, Action<> action) const;
    ScheduledCall CallNextFrame(Action<> action) const;
    ScheduledCall CallAtEndOfFrame(Action<> action) const;

    /// Tells the component that its table's fields were written from outside, as a named layout does.
    virtual void OnFieldsChanged() {}

    /// How the component bears on whether its object and those below it can be seen or touched, so that moving them
    /// asks for a new frame only when that could show.
    enum class Concealment {
        None,
        /// Nothing below is seen or touched, whatever lies above: a clear group that lets the pointer through.
        Conceals,
        /// What lies below is seen whatever lies above: a group that ignores its parents.
        Reveals,
    };
    virtual Concealment Conceals() const { return Concealment::None; }

    /// What the walk that draws the tree found the component to be, kept on it for the walks after, since its class
    /// never changes: 0 until a walk has met it. The walk meets every component on the screen whenever what is above
    /// it moves, and telling a class apart is most of what it does with many of them.
    unsigned char DrawRole() const { return DrawRole_; }
    void KeepDrawRole(unsigned char role) const { DrawRole_ = role; }

    /// Tells the walks over the tree that something about the component that they meet has changed.
    void NoteObjectChanged() const {
        if (IsActiveInHierarchy()) GetObject()->NoteChange();
    }

protected:
    /// Once, when the object first is active in a scene, even if the component is disabled. In a tree that appears as
    /// a whole, children are created before their parents, and all are created before any is enabled.
    virtual void OnCreate() {}
    /// Whenever it comes to be enabled on an active object; parents before children.
    virtual void OnEnable() {}
    /// Once, before its first update: later than the call that made it, and than the awaiter of its scene's load.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that had OnCreate. The objects destroyed along with it can still be used.
    virtual void OnDestroy() {}

    // These reach a component while it is active and enabled.
    /// The rectangle's size or pivot changed. It also comes after the first layout that follows OnEnable.
    virtual void OnRectResized() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The size or pivot of a child's rectangle changed.
    virtual void OnChildResized() {}
    /// The object, or one above it, has another parent.
    virtual void OnParentChanged() {}
    virtual void OnAppPause([[maybe_unused]] bool paused) {}
    virtual void OnAppQuit() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class RectTransform;
    friend class SceneObject;
    friend class Stage;

    // Override these for a call on every frame or fixed step. The versions here only take the component off that list.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnFixedUpdate();

    bool Enabled_ = true;
    bool Created_ = false;
    bool Running_ = false;
    bool Started_ = false;
    bool BeingDestroyed_ = false;
    bool AwaitsFirstLayout_ = false;
    unsigned char UnusedLoops_ = 0;  ///< A bit for each of the three hooks above that is not overridden.
    unsigned char JoinedLoops_ = 0;
    mutable unsigned char DrawRole_ = 0;
    [[no_unique_address]] LiveCount<Component> Counted_;
};

}  // namespace Velkor
