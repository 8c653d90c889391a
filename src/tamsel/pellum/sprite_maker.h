#pragma once

#include <string_view>

#include "base/ref.h"

namespace Velkor {
class Sprite;
}

namespace Velkor::Tamsel::Pellum {

class ISpriteMaker : public virtual Object {
public:
    /// Null for bytes that are no picture. Main thread only.
    virtual Ref<Sprite> Make(std::string_view bytes) = 0;
};

/// Makes sprites of PNG, JPEG and SVG files.
class SpriteMaker : public ISpriteMaker {
public:
    Ref<Sprite> Make(std::string_view bytes) override;
};

}  // namespace Velkor::Tamsel::Pellum
