/*
 * Keeps copies of a template object and hands them out again once they are inactive. The
 * constructor fills the pool with inactive copies; Take reuses one from ObjsList_ or adds another
 * when none is free. The constructor's copies also carry a component whose callbacks keep
 * DisableList_ current, and ReturnInactiveObjectsToPool works from that list.
 */
#include "quillo/controller/widgets/quillo_pool_controller.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(QuilloPoolItemController, (Component));

void QuilloPoolItemController::Setup(Action<Handle<GameObject>> onDisabled, Action<Handle<GameObject>> onEnabled) {
    OnDisabled_ = std::move(onDisabled);
    OnEnabled_ = std::move(onEnabled);
}

BasePoolController::BasePoolController(const AnyObject& instantiatingObj, int initialPoolAmount,
                                       const AnyObject& parent)
    : InstantiatingObj_(instantiatingObj), PoolTransform_(GameObject::Create("Pool", parent)) {
    for (int i = 0; i < initialPoolAmount; ++i) {
        const AnyObject copy = AddCopy();
        // Setup comes before SetActive(false), so that the OnDisable which this causes finds its
        // callback and puts the copy on DisableList_.
        copy->AddComponent<QuilloPoolItemController>()->Setup(Bind(this, &BasePoolController::MarkSpare),
                                                              Bind(this, &BasePoolController::MarkInUse));
        copy->SetActive(false);
    }
}

AnyObject BasePoolController::AddCopy() {
    return ObjsList_.emplace_back(Instantiate(InstantiatingObj_, PoolTransform_));
}

AnyObject BasePoolController::Take(const AnyObject& parent) {
    // Empty handles are skipped, and a copy under an inactive parent counts as spare even if it
    // was not deactivated itself.
    const auto spare =
        std::ranges::find_if(ObjsList_, [](const AnyObject& copy) { return copy && !copy->IsActiveInHierarchy(); });
    const AnyObject copy = spare == ObjsList_.end() ? AddCopy() : *spare;
    copy->SetParent(parent);
    copy->SetActive(true);
    return copy;
}

void BasePoolController::ReturnInactiveObjectsToPool() {
    // Over a copy of the list, since moving an object can make it active.
    for (const Handle<GameObject>& spare : std::vector(DisableList_)) {
        if (spare) spare->SetParent(PoolTransform_);
    }
}

}  // namespace Velkor::Quillo::Controller
