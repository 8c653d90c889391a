/*
 * Finds the screen controller for a component by searching the top objects of its scene, and keeps
 * the result for later calls.
 */
#include "tamsel/engine/scene/scene_injector.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/scene/scene.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Tamsel::Engine {
namespace {

/// In the persistent scene the screen lies two levels down, under the application.
std::vector<Handle<GameObject>> TopObjectsOf(const Velkor::Scene& scene) {
    const auto named = [](std::string_view name) {
        return [name](const Handle<GameObject>& object) { return object->Name() == name; };
    };
    // An ordinary scene has its controller on a root. The persistent one needs the two steps by
    // name below, and falls back to its roots when the inner object is absent.
    if (!scene.IsPersistent) return scene.Roots();
    const auto application = Lists::First(scene.Roots(), named(BaseApplication::ApplicationObjectName));
    const auto ddol = Lists::FirstOrDefault(application->Children(), named(BaseApplication::DdolSceneRootName));
    return ddol ? ddol->Children() : scene.Roots();
}

}  // namespace

FIELD_TABLE(SceneInjector, (Component));

Handle<BaseScene> SceneInjector::FindScene(const SceneObject& object) {
    const Handle<Velkor::Scene> scene = object.GetScene();
    if (!scene) return nullptr;
    for (const Handle<GameObject>& top : TopObjectsOf(*scene)) {
        if (const Handle<BaseScene> controller = top->GetComponent<BaseScene>()) return controller;
    }
    return nullptr;
}

Handle<BaseScene> SceneInjector::Scene() {
    // A failed search is not remembered: as long as Scene_ is null, each call looks again.
    if (!Scene_) Scene_ = FindScene(*this);
    return Scene_;
}

}  // namespace Velkor::Tamsel::Engine
