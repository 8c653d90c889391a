#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Velkor::Quillo::Controller {

/// Reports when its object becomes active or inactive.
class QuilloPoolItemController : public Component {
    REFLECTED(QuilloPoolItemController);

public:
    void Setup(Action<Handle<GameObject>> onDisabled, Action<Handle<GameObject>> onEnabled);

protected:
    void OnEnable() override { OnEnabled_(GetObject()); }
    void OnDisable() override { OnDisabled_(GetObject()); }

private:
    Action<Handle<GameObject>> OnDisabled_;
    Action<Handle<GameObject>> OnEnabled_;
};

/// Copies of one template, handed out and taken back by deactivating them. It only grows. Make it with New().
class BasePoolController : public virtual Object {
public:
    /// Moves the spare ones among the initial copies back under the pool's own object.
    void ReturnInactiveObjectsToPool();

protected:
    BasePoolController(const AnyObject& instantiatingObj, int initialPoolAmount, const AnyObject& parent);
    AnyObject Take(const AnyObject& parent);

private:
    AnyObject AddCopy();
    void MarkSpare(const Handle<GameObject>& copy) { DisableList_.push_back(copy); }
    void MarkInUse(const Handle<GameObject>& copy) { std::erase(DisableList_, copy); }

    AnyObject InstantiatingObj_;
    Handle<GameObject> PoolTransform_;
    std::vector<AnyObject> ObjsList_;
    std::vector<Handle<GameObject>> DisableList_;
};

template <class T>
class QuilloPoolController : public BasePoolController {
public:
    QuilloPoolController(const Handle<T>& instantiatingObj, int initialPoolAmount, const AnyObject& parent)
        : BasePoolController(instantiatingObj, initialPoolAmount, parent) {}

    /// The earliest copy that is inactive, or else a new one; active, under `parent`.
    Handle<T> GetFromPool(const AnyObject& parent) { return Take(parent).template As<T>(); }
};

}  // namespace Velkor::Quillo::Controller
