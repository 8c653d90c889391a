/*
 * On start, lowers the top of its own rectangle by the banner's height, taken from dp to pixels to
 * canvas units. It does so once, so a later change in the banner does not move the page.
 */
#include "quillo/controller/home/banner_room.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "quillo/controller/home/home_extensions.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(BannerRoom, (Component));

void BannerRoom::OnStart() {
    const Handle<Tamsel::Engine::BaseApplication> application = Tamsel::Engine::BaseApplication::Instance();
    if (!application) return;  // Shown by itself, with no game and so no banner.
    const auto banner =
        application->GetService<Service::IQuilloAdService>()->GetPlacementService<Service::IHomeBannerService>();
    if (!banner->CanShowOffer()) return;
    const float screenWidthDp = HomeExtensions::ConvertPixelsToDp(static_cast<float>(Screen::Current().Width()));
    const float heightInPixels = HomeExtensions::ConvertDpToPixels(banner->GetBannerHeightInDp(screenWidthDp));
    RectTransform& rect = *GetTransform();
    // Subtracts from the present offset, which keeps the page's own top margin: -20 with 150
    // pixels at scale 3 gives -70.
    rect.SetOffsetMax(
        {rect.OffsetMax().x, rect.OffsetMax().y - heightInPixels / GetComponentInParent<Canvas>()->ScaleFactor()});
}

}  // namespace Velkor::Quillo::Controller
