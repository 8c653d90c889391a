#pragma once

#include "tamsel/plugins/ads/advertisement.h"
#include "tamsel/plugins/ads/player_waterfall.h"

namespace Velkor::Tamsel::Analytics {
class IAnalyticsService;
}

namespace Velkor::Tamsel::Plugins::Ads {

/// A step in the life of an ad, as it ends the name of an event: "wf_rwd_closed", "plcmt_rwd_coins_ofr_skip".
struct AdStep {
    /// When the name gets the mark of a refreshed banner.
    enum class Suffix { Never, OnRefresh, Always };

    const char* Name;
    Suffix Refresh = Suffix::Never;
};

/// What happens to an advertisement, whoever shows it.
namespace AdvertisementSteps {
constexpr AdStep RequestStart{"request_start"};
constexpr AdStep RequestAdUnit{"request_adunit", AdStep::Suffix::OnRefresh};
constexpr AdStep RequestAdUnitFailed{"request_adunit_failed", AdStep::Suffix::OnRefresh};
constexpr AdStep RequestAdUnitTimeout{"request_adunit_timeout"};
constexpr AdStep ShowSdk{"show_sdk", AdStep::Suffix::OnRefresh};
constexpr AdStep ShowNotReady{"show_not_ready"};
constexpr AdStep Clicked{"clicked"};
constexpr AdStep Closed{"closed"};
constexpr AdStep CascataRewarded{"rewarded"};
}  // namespace AdvertisementSteps

/// What happens at one place in the game.
namespace PlacementSteps {
constexpr AdStep OfferShowCount{"ofr_show_count"};
constexpr AdStep OfferShow{"ofr_show"};
constexpr AdStep OfferFailTotal{"ofr_fail_total"};
constexpr AdStep OfferFailNoNet{"ofr_fail_no_net"};
constexpr AdStep OfferFailNotReady{"ofr_fail_not_rdy"};
constexpr AdStep OfferClicked{"ofr_clicked"};
constexpr AdStep OfferSkip{"ofr_skip"};
constexpr AdStep OfferSkipLoad{"ofr_skip_load"};
constexpr AdStep VideoAfterLoading{"show_aftr_ldng"};
constexpr AdStep RewardedVideoless{"rewarded_vdlss"};
constexpr AdStep ShowCount{"show_count", AdStep::Suffix::OnRefresh};
constexpr AdStep Show{"show", AdStep::Suffix::OnRefresh};
constexpr AdStep ShowFail{"show_fail"};
constexpr AdStep ShowCountRefresh{"show_count", AdStep::Suffix::Always};
constexpr AdStep ShowRefresh{"show", AdStep::Suffix::Always};
constexpr AdStep CloseVideo{"close_video", AdStep::Suffix::OnRefresh};
constexpr AdStep WatchedVideo{"watched_video", AdStep::Suffix::OnRefresh};
constexpr AdStep Rewarded{"rewarded", AdStep::Suffix::OnRefresh};
}  // namespace PlacementSteps

/// Gives every step of the plug-in its analytics event.
class AdAnalyticsService {
public:
    explicit AdAnalyticsService(Ref<Analytics::IAnalyticsService> analyticsService);

    void TrackAdvertisement(AdStep step, const Advertisement& advertisement) const;
    void TrackPlacement(AdStep step, const Advertisement& advertisement) const;

    // The steps whose events differ from the rest.
    void TrackAdvertisementRequestAdUnitSuccess(const Advertisement& advertisement,
                                                const PlayerWaterfallUpdateResult& waterfallUpdateResult) const;
    void TrackAdvertisementRevenuePaid(const Advertisement& advertisement) const;
    void TrackAdvertisementShow(const Advertisement& advertisement) const;
    void TrackAdvertisementShowCount(AdType type, bool refresh) const;
    void TrackAdvertisementShowSdkFailed(const Advertisement& advertisement) const;
    void TrackAdvertisementShowFailedNull(AdType type) const;

private:
    Ref<Analytics::IAnalyticsService> AnalyticsService_;
};

using IAdAnalyticsService = AdAnalyticsService;

}  // namespace Velkor::Tamsel::Plugins::Ads
