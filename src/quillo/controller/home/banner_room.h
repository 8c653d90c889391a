#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Controller {

/// Keeps a page that lies over the home clear of the home's ad banner, which the phone draws above every screen: when
/// it starts, and while banners may show, its top comes down by the banner's height.
class BannerRoom : public Component {
    REFLECTED(BannerRoom);

protected:
    void OnStart() override;
};

}  // namespace Velkor::Quillo::Controller
