#pragma once

#include "engine/assets/asset_node.h"
#include "engine/scene/rect_transform.h"

namespace Velkor {

/// Changes a placement as a `rect:` map says, and leaves what the map does not speak of. Throws AssetError.
void ApplyRectNotation(const AssetNode& rect, RectTransform::State& state);

}  // namespace Velkor
