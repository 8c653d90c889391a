/*
 * Declares two switch components with different drivers: one binds to a toggle's value and
 * recolours two shapes from four configured colours, the other offers one call per game mode and
 * leaves the choice to its caller.
 */
#pragma once

#include "quillo/view/widgets/view_types.h"
#include "tamsel/corvex/design_system/ds_components.h"

namespace Velkor {
class Toggle;
}
namespace Velkor::Tamsel::Corvex {
class DsImageSolid;
}
namespace Velkor::Quillo::Vfx {
class GameModeToggleVfx;
}

namespace Velkor::Quillo::View {

/// Slides and recolours a switch as its value changes.
class ToggleView : public Component {
    REFLECTED(ToggleView);

public:
    // Changes the look alone; the toggle's own value is not written.
    void ChangeToggle(bool value);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Handle<Toggle> Toggle_;
    Handle<KinematorBase> ToggleKinem_;
    Handle<Tamsel::Corvex::DsImageSolid> HandleImage_;
    Handle<Tamsel::Corvex::DsImageSolid> BgImage_;
    // Held by value, so the full type is included above, while the image handles manage with a
    // forward declaration.
    Tamsel::Corvex::DsColorComponent BgColorOn_;
    Tamsel::Corvex::DsColorComponent BgColorOff_;
    Tamsel::Corvex::DsColorComponent HandleColorOn_;
    Tamsel::Corvex::DsColorComponent HandleColorOff_;
};

/// The switch between the classic and the zen mode.
class GameModeToggleView : public Component {
    REFLECTED(GameModeToggleView);

public:
    void ChangeToClassic();
    void ChangeToZen();

private:
    Handle<KinematorBase> KinemLogos_;
    Handle<Vfx::GameModeToggleVfx> ToggleVfx_;
};

}  // namespace Velkor::Quillo::View
