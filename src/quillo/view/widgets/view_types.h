#pragma once

#include "engine/scene/component.h"
#include "tamsel/corvex/kinem/kinemator_base.h"

// What nearly every view is written in.
namespace Velkor {
class Canvas;
class CanvasGroup;
class Image;
class Sprite;
class TextLabel;
}  // namespace Velkor
namespace Velkor::Tamsel::Corvex {
class DsLayoutChanger;
class DsLayoutHelper;
}  // namespace Velkor::Tamsel::Corvex

namespace Velkor::Quillo::View {

using Tamsel::Corvex::DsLayoutChanger;
using Tamsel::Corvex::DsLayoutHelper;
using Tamsel::Corvex::Kinem::KinemationPreset;
using Tamsel::Corvex::Kinem::KinematorBase;

}  // namespace Velkor::Quillo::View
