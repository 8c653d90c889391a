/*
 * Plays the animations and sets the colours of two switches. One follows its toggle: it subscribes
 * on creation and, at start, catches up with a toggle that is already on. The other has no toggle
 * of its own and is driven by its callers.
 */
#include "quillo/view/widgets/toggle_view.h"

#include "base/field_table.h"
#include "engine/controls/toggle.h"
#include "quillo/vfx/widget_vfx.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"

namespace Velkor::Quillo::View {
namespace {

void Fill(Tamsel::Corvex::DsImageSolid& shape, const Tamsel::Corvex::DsColorComponent& color) {
    shape.SetColor(color, {});
    shape.UpdateDesign();
}

}  // namespace

FIELD_TABLE(ToggleView, (Component), Toggle_, ToggleKinem_, HandleImage_, BgImage_, BgColorOn_, BgColorOff_,
            HandleColorOn_, HandleColorOff_);

void ToggleView::OnCreate() {
    // Subscribed before OnStart, so a change between the two is not missed.
    Toggle_->OnValueChanged.Add(Bind(this, &ToggleView::ChangeToggle));
}

void ToggleView::OnStart() {
    // The template shows a switch that is off, and a value may have been set before anything listened.
    if (Toggle_->IsOn()) ChangeToggle(true);
}

void ToggleView::ChangeToggle(bool value) {
    ToggleKinem_->PlayAnimation(value ? KinemationPreset::ActionPositive : KinemationPreset::ActionNegative);
    Fill(*HandleImage_, value ? HandleColorOn_ : HandleColorOff_);
    Fill(*BgImage_, value ? BgColorOn_ : BgColorOff_);
}

FIELD_TABLE(GameModeToggleView, (Component), KinemLogos_, ToggleVfx_);

void GameModeToggleView::ChangeToClassic() {
    // Classic is the positive end of the logo animation and zen the negative one.
    KinemLogos_->PlayAnimation(KinemationPreset::IntroPositive);
    ToggleVfx_->ToClassic();
}

void GameModeToggleView::ChangeToZen() {
    KinemLogos_->PlayAnimation(KinemationPreset::IntroNegative);
    ToggleVfx_->ToZen();
}

}  // namespace Velkor::Quillo::View
