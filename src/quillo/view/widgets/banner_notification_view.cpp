/*
 * Parks the banner's panel and leaves its slides to the effect.
 */
#include "quillo/view/widgets/banner_notification_view.h"

#include "base/field_table.h"
#include "quillo/vfx/widget_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(BannerNotificationView, (Component), BannerNotificationVfx_, Pannel_);

void BannerNotificationView::Setup() {
    // The offset is the height at this moment: a panel 120 high waits at 120. If it grows later,
    // Setup has to run again.
    Pannel_->SetAnchoredY(Pannel_->Height());
}

void BannerNotificationView::ShowAndHide(Action<> afterShowCallback) {
    BannerNotificationVfx_->ShowAndHide(Pannel_, std::move(afterShowCallback));
}

void BannerNotificationView::ForceHide(Action<> afterHideCallback) {
    BannerNotificationVfx_->ForceHide(Pannel_, std::move(afterHideCallback));
}

}  // namespace Velkor::Quillo::View
