#pragma once

#include "engine/scene/component.h"

namespace Velkor::Tamsel::Engine {

class BaseScene;

/// Lets the components of its object find the screen that they belong to.
class SceneInjector : public Component {
    REFLECTED(SceneInjector);

public:
    /// The controller of the scene that holds `object`; null when there is none, as for a template.
    static Handle<BaseScene> FindScene(const SceneObject& object);

    /// The same for this object, remembered.
    Handle<BaseScene> Scene();

private:
    Handle<BaseScene> Scene_;
};

}  // namespace Velkor::Tamsel::Engine
