/*
 * Converts fractions of the screen's height into canvas units and reports the keyboard's height to
 * the service.
 */
#include "quillo/controller/keyboard/keyboard_area.h"

#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "quillo/service/settings/i_keyboard_service.h"

namespace Velkor::Quillo::Controller {

int ScreenFractionToUnits(const Canvas& canvas, float fraction) {
    return static_cast<int>(static_cast<float>(Screen::Current().Height()) * fraction / canvas.ScaleFactor());
}

void ReportKeyboardHeight(Service::IKeyboardService& keyboardService, const Canvas& canvas, float keyboardPercent) {
    // With a screen 2400 pixels high, a scale of 2, a fraction of 0.5 and a safe area at Y 100,
    // 600 less 50 units gives 550.
    const int belowSafeArea = static_cast<int>(Screen::Current().SafeArea().Y / canvas.ScaleFactor());
    keyboardService.UpdateKeyboardScreenHeightIfNecessary(
        static_cast<float>(ScreenFractionToUnits(canvas, keyboardPercent) - belowSafeArea));
}

}  // namespace Velkor::Quillo::Controller
