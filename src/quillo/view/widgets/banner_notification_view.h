#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class BannerNotificationVfx;
}

namespace Velkor::Quillo::View {

/// The panel of the in-app banner, which slides down from above the screen.
class BannerNotificationView : public Component {
    REFLECTED(BannerNotificationView);

public:
    /// Puts the panel out of sight.
    void Setup();
    // Each cuts a slide that is under way, and calls back when the panel has gone.
    void ShowAndHide(Action<> afterShowCallback);
    void ForceHide(Action<> afterHideCallback);

private:
    Handle<Vfx::BannerNotificationVfx> BannerNotificationVfx_;
    Handle<RectTransform> Pannel_;
};

}  // namespace Velkor::Quillo::View
