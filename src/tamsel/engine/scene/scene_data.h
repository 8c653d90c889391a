#pragma once

#include <string>

#include "base/object.h"

namespace Velkor::Tamsel::Engine {

/// The parameters of a screen. It stays on the navigation stack while the screen itself is unloaded.
class ISceneData : public virtual Object {
public:
    virtual std::string SceneName() const = 0;
};

/// The parameters of an overlay whose controller is a T.
template <class T>
class IOverlaySceneData : public virtual ISceneData {
public:
    using SceneClass = T;
};

/// What a closing screen hands to the one behind it.
class ISceneDataResult : public virtual Object {};

}  // namespace Velkor::Tamsel::Engine
