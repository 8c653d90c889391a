/*
 * Puts the game's rules between a placement's interface and the plug-in's base classes. A show
 * goes through the Enabled flag and, for full-screen ads, the parameter type and the placement's
 * ShouldShow; only when InternalTryShow accepts it do the callbacks in Setup_ run. Banners and
 * interstitials report the ad right after that, rewarded ads wait for WatchedOffer.
 */
#include "quillo/service/ads/quillo_placement_services.h"

#include "platform/i_ad_mediation.h"
#include "platform/platform.h"
#include "tamsel/plugins/ads/advertisement_manager.h"

namespace Velkor::Quillo::Service {
namespace {

using Params = Ref<Domain::IFullScreenAdParams>;

// Compares the dynamic type exactly, so even a class derived from the expected one is refused. The
// parameters must not be null.
void RequireType(const Domain::IFullScreenAdParams& params, const std::type_info& type) {
    if (typeid(params) != type) throw InvalidCastError(params.TypeName() + " is not " + ShortNameOf(type));
}

}  // namespace

// The plug-in base is initialised first and reads setup and placement, so they are moved only into
// the members that follow.
BaseRewardedService::BaseRewardedService(PlacementSetup setup, Ref<Domain::RewardedPlacement> placement,
                                         const std::type_info& paramsType)
    : Tamsel::Plugins::Ads::BaseRewardedService(setup.Context, placement),
      Setup_(std::move(setup)),
      Placement_(std::move(placement)),
      ParamsType_(paramsType) {}

bool BaseRewardedService::InternalCanShow(const Params& params) const {
    // Checked before Enabled, so wrong parameters throw even while ads are off.
    RequireType(*params, ParamsType_);
    return Enabled() && Placement_->ShouldShow(params);
}

bool BaseRewardedService::CanShowOffer(const Params& params, bool tagEvent) {
    const bool canShow = InternalCanShowOffer(InternalCanShow(params));
    // Records the offer only if it can be shown and the caller wants it tagged; a mere query
    // passes false.
    if (canShow && tagEvent) OfferShown();
    return canShow;
}

bool BaseRewardedService::Show(const Params& params, Action<bool> showCallback) {
    // Comes before the check, so a click is recorded even when no ad can follow.
    OfferClicked();
    if (!InternalTryShow(InternalCanShow(params), std::move(showCallback))) return false;
    Setup_.OnShown(params);
    return true;
}

void BaseRewardedService::WatchedOffer() {
    if (Context.Advertisement) Setup_.OnShowCallback(*Context.Advertisement);
}

BaseInterstitialService::BaseInterstitialService(PlacementSetup setup, Ref<Domain::InterstitialPlacement> placement,
                                                 const std::type_info& paramsType)
    : Tamsel::Plugins::Ads::BaseInterstitialService(setup.Context, placement),
      Setup_(std::move(setup)),
      Placement_(std::move(placement)),
      ParamsType_(paramsType) {}

bool BaseInterstitialService::InternalCanShow(const Params& params) const {
    RequireType(*params, ParamsType_);
    return Enabled() && Placement_->ShouldShow(params);
}

// The tag flag is ignored: interstitials record no offer.
bool BaseInterstitialService::CanShowOffer(const Params& params, bool) {
    return InternalCanShow(params);
}

bool BaseInterstitialService::Show(const Params& params, Action<bool> showCallback) {
    // The plug-in's callback has no argument, so it is adapted to pass true. A refusal is told by
    // the return value.
    if (!InternalTryShow(InternalCanShow(params), [showCallback] { showCallback(true); })) return false;
    Setup_.OnShown(params);
    Setup_.OnShowCallback(*Context.Advertisement);
    return true;
}

QuilloBaseBannerService::QuilloBaseBannerService(PlacementSetup setup, Ref<Domain::BannerPlacement> placement)
    : BaseBannerService(setup.Context, std::move(placement)), Setup_(std::move(setup)) {}

float QuilloBaseBannerService::GetBannerHeightInDp(float width) const {
    return Platform::Get<Platform::IAdMediation>()->GetAdaptiveBannerHeight(width);
}

void QuilloBaseBannerService::SetSize(float screenWidth) {
    // The width is not remembered. Call again once there is an advertisement.
    if (!Context.Advertisement) return;
    Platform::Get<Platform::IAdMediation>()->SetBannerWidth(Context.Advertisement->AdUnit.Value,
                                                            PercentualDaTelaBanner * screenWidth);
}

bool QuilloBaseBannerService::IsReady() const {
    return Context.BannerManager->IsReady();
}

bool QuilloBaseBannerService::Show() {
    if (!InternalTryShow(CanShowOffer())) return false;
    Setup_.OnShowCallback(*Context.Advertisement);
    return true;
}

void QuilloBaseBannerService::Hide() {
    Context.BannerManager->Hide();
}

}  // namespace Velkor::Quillo::Service
