#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Velkor {
class Camera;
}

namespace Velkor::Tamsel::Util {

/// Takes pictures through a camera that draws into a texture.
class ScreenCapture : public Component {
    REFLECTED(ScreenCapture);

public:
    enum class encodeTo { Png, Jpg };

    /// What the camera sees now, as the bytes of an opaque image file.
    std::string GetImageAsBytes(encodeTo format) const;

    Handle<Velkor::Camera> Camera;
};

}  // namespace Velkor::Tamsel::Util
