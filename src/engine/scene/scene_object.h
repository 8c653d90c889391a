#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/quick_cast.h"
#include "base/ref.h"

namespace Velkor {

class Component;
class GameObject;
class RectTransform;
class Scene;
class SceneObject;

/// A parameter that stands for a game object: the object itself, its transform or any of its components.
using AnyObject = Handle<SceneObject>;

/// What a game object, its transform and its components have in common. Every method here speaks of the game object,
/// so `Label_->SetActive(false)` hides the object that carries the label. Main thread only.
class SceneObject : public virtual Object {
public:
    // Never null: these throw NullReferenceError once the game object's memory is gone.
    GameObject* GetObject() const;
    RectTransform* GetTransform() const;

    const std::string& Name() const;
    void SetName(std::string name);
    /// "Canvas/Panel/Title"
    std::string HierarchyPath() const;

    bool IsActiveSelf() const;
    /// Active itself, under active parents, in a scene. False once destroyed.
    bool IsActiveInHierarchy() const;
    /// Runs the hooks of the affected components before it returns.
    void SetActive(bool active);

    /// Null for a template.
    Handle<Scene> GetScene() const;
    /// True for the objects of a template asset, which only serve to be cloned and never run their hooks.
    bool IsTemplate() const;
    /// Moves the object, as a root, to the scene that outlives scene loads.
    void MakePersistent();

    /// Null for a root.
    Handle<GameObject> Parent() const;
    /// Becomes the last child; a null parent makes it a root. It keeps its anchors and local placement, unless it is
    /// asked to stay where it is in the world.
    void SetParent(const AnyObject& parent, bool keepWorldPlacement = false);
    /// True for the object itself too.
    bool IsInside(const AnyObject& ancestor) const;

    int ChildCount() const;
    Handle<GameObject> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<GameObject>> Children() const;
    /// The nearest descendant of that name; "Panel/Title" goes step by step in the same way. Null when there is none.
    Handle<GameObject> FindChild(std::string_view path) const;

    /// The order among siblings is the order of drawing and of layout.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        const Ref<T> component = New<T>(std::forward<Args>(args)...);
        AttachComponent(component);
        return component;
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    void AttachComponent(const Ref<Component>& component);

    // Look-ups match base classes and interfaces, and include inactive objects. Those in children go depth first, and
    // like those in parents they begin with the object itself.
    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(Reach::Self);
    }
    template <class T>
    Handle<T> GetComponentInChildren() const {
        return First<T>(Reach::Children);
    }
    template <class T>
    Handle<T> GetComponentInParent() const {
        return First<T>(Reach::Parents);
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return All<T>(Reach::Self);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        return All<T>(Reach::Children);
    }

    /// Destroys the game object with all that it holds, before this frame is drawn. Until then it works as before.
    void DestroyObject();
    void DestroyObjectNow();
    /// DestroyObject() for each child.
    void DestroyChildren();

private:
    friend class GameObject;

    enum class Reach { Self, Children, Parents };

    /// Stops at the first component for which `visit` is true, and tells whether there was one.
    bool VisitComponents(Reach reach, const std::function<bool(Component*)>& visit) const;

    template <class T>
    Handle<T> First(Reach reach) const {
        static_assert(!std::is_same_v<T, RectTransform> && !std::is_same_v<T, GameObject>,
                      "Use GetTransform() or GetObject().");
        T* found = nullptr;
        VisitComponents(reach, [&found](auto* each) { return (found = QuickCast<T>(each)) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Handle<T>> All(Reach reach) const {
        std::vector<Handle<T>> all;
        VisitComponents(reach, [&all](auto* each) {
            if (T* found = QuickCast<T>(each)) all.emplace_back(found);
            return false;
        });
        return all;
    }

    Handle<GameObject> Object_;
};

/// Clones the game object of `original`, a template or a live one, as the last child of `parent` (or as a root of the
/// active scene), and gives the clone's counterpart of `original`. The fields in the components' tables are copied, and
/// handles that lead into the cloned tree lead into the clone.
AnyObject InstantiateObject(const AnyObject& original, const AnyObject& parent);

template <class T>
Handle<T> Instantiate(const Handle<T>& original, const AnyObject& parent = nullptr) {
    return InstantiateObject(original, parent).template As<T>();
}

}  // namespace Velkor
