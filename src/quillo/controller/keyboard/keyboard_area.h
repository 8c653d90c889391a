#pragma once

namespace Velkor {
class Canvas;
}

namespace Velkor::Quillo::Service {
class IKeyboardService;
}

namespace Velkor::Quillo::Controller {

/// The fraction of the screen below which what opened is only the bar of a hardware keyboard.
inline constexpr float LowestKeyboardPercent = 0.1f;

/// That fraction of the screen's height, in whole units of the canvas.
int ScreenFractionToUnits(const Canvas& canvas, float fraction);

/// Tells the service how far into the safe area a keyboard of that fraction of the screen reaches.
void ReportKeyboardHeight(Service::IKeyboardService& keyboardService, const Canvas& canvas, float keyboardPercent);

}  // namespace Velkor::Quillo::Controller
