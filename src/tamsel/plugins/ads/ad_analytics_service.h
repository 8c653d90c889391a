/*
 * Names the steps in an ad's life and declares what can be tracked about them, in one interface
 * for advertisement managers and another for placement services. The service implements both: most
 * methods pick a step constant and pass it with the ad to one of two private helpers, which name
 * the event and send it. Each step carries its own rule for the refresh mark, so that the methods
 * need not decide it one by one. Those that send further events, flags or data are defined in the
 * source file.
 */
#pragma once

#include "tamsel/plugins/ads/advertisement.h"
#include "tamsel/plugins/ads/player_waterfall.h"

namespace Velkor::Tamsel::Analytics {
// Declared by name only, since this header merely refers to it; the source file includes the full
// type.
class IAnalyticsService;
}

namespace Velkor::Tamsel::Plugins::Ads {

/// A step in the life of an ad, as it ends the name of an event: "wf_rwd_closed", "plcmt_rwd_coins_ofr_skip".
struct AdStep {
    /// When the name gets the mark of a refreshed banner.
    enum class Suffix { Never, OnRefresh, Always };

    // Points to text that the step does not own. String literals suit it, as they outlive every
    // step and allow constexpr constants.
    const char* Name;
    // A step given by its name alone, such as {"closed"}, therefore never takes the mark.
    Suffix Refresh = Suffix::Never;
};

/// What happens to an advertisement, whoever shows it.
namespace AdvertisementSteps {
// The prefix and the ad type come before these names, so with the type text "rwd" this one becomes
// "wf_rwd_request_start".
constexpr AdStep RequestStart{"request_start"};
// The ad's AttemptToLoad settles the ending: "request_adunit" or "request_adunit_rfsh".
constexpr AdStep RequestAdUnit{"request_adunit", AdStep::Suffix::OnRefresh};
constexpr AdStep RequestAdUnitFailed{"request_adunit_failed", AdStep::Suffix::OnRefresh};
// Unlike the failure above, a timeout has the same name whether or not the ad is a refresh.
constexpr AdStep RequestAdUnitTimeout{"request_adunit_timeout"};
constexpr AdStep ShowSdk{"show_sdk", AdStep::Suffix::OnRefresh};
constexpr AdStep ShowNotReady{"show_not_ready"};
constexpr AdStep Clicked{"clicked"};
constexpr AdStep Closed{"closed"};
// Has the same text as PlacementSteps::Rewarded, but the prefixes keep the events apart:
// "wf_rwd_rewarded" against "plcmt_rwd_coins_rewarded". This one never takes the refresh mark.
constexpr AdStep CascataRewarded{"rewarded"};
}  // namespace AdvertisementSteps

/// What happens at one place in the game.
namespace PlacementSteps {
// Type and placement come before these names: "rwd" and "coins" give
// "plcmt_rwd_coins_ofr_show_count".
constexpr AdStep OfferShowCount{"ofr_show_count"};
constexpr AdStep OfferShow{"ofr_show"};
// Stands beside the failures with a reason below and does not include them: each is an event of
// its own, sent by its own call.
constexpr AdStep OfferFailTotal{"ofr_fail_total"};
constexpr AdStep OfferFailNoNet{"ofr_fail_no_net"};
constexpr AdStep OfferFailNotReady{"ofr_fail_not_rdy"};
constexpr AdStep OfferClicked{"ofr_clicked"};
constexpr AdStep OfferSkip{"ofr_skip"};
constexpr AdStep OfferSkipLoad{"ofr_skip_load"};
// Only the text reaches the event. Renaming the constant changes nothing there, while editing the
// text starts a different event.
constexpr AdStep VideoAfterLoading{"show_aftr_ldng"};
constexpr AdStep RewardedVideoless{"rewarded_vdlss"};
// Takes the mark only when the ad's AttemptToLoad says so; ShowCountRefresh is the variant that
// does not ask.
constexpr AdStep ShowCount{"show_count", AdStep::Suffix::OnRefresh};
constexpr AdStep Show{"show", AdStep::Suffix::OnRefresh};
constexpr AdStep ShowFail{"show_fail"};
// Same text as ShowCount, but it becomes "show_count_rfsh" whatever the ad says. For an ad that is
// a refresh, both steps give the same name.
constexpr AdStep ShowCountRefresh{"show_count", AdStep::Suffix::Always};
// Relates to Show as ShowCountRefresh does to ShowCount: the result is "show_rfsh" in every case.
constexpr AdStep ShowRefresh{"show", AdStep::Suffix::Always};
constexpr AdStep CloseVideo{"close_video", AdStep::Suffix::OnRefresh};
constexpr AdStep WatchedVideo{"watched_video", AdStep::Suffix::OnRefresh};
constexpr AdStep Rewarded{"rewarded", AdStep::Suffix::OnRefresh};
}  // namespace PlacementSteps

/// What the advertisement managers track.
class IAdvertisementAnalytics : public virtual Object {
public:
    // The ad is read as it stands at the time of the call, so details such as durations or errors
    // must be filled in beforehand to appear in the event.
    virtual void TrackAdvertisementRequestStart(const Advertisement& advertisement) const = 0;
    virtual void TrackAdvertisementRequestAdUnit(const Advertisement& advertisement) const = 0;
    // Takes the waterfall result too, because a change of tier adds the previous and the current
    // name to the event.
    virtual void TrackAdvertisementRequestAdUnitSuccess(
        const Advertisement& advertisement, const PlayerWaterfallUpdateResult& waterfallUpdateResult) const = 0;
    virtual void TrackAdvertisementRequestAdUnitFailed(const Advertisement& advertisement) const = 0;
    virtual void TrackAdvertisementRequestAdUnitTimeout(const Advertisement& advertisement) const = 0;
    // One call can give three events: the waterfall step, "revenue_earned" and, for a revenue
    // above AdInfo::UnknownRevenue, "ad_impression".
    virtual void TrackAdvertisementRevenuePaid(const Advertisement& advertisement) const = 0;
    // Gives one event for a banner and two for any other type.
    virtual void TrackAdvertisementShow(const Advertisement& advertisement) const = 0;
    // Needs no ad, so a show can be counted before there is one. The caller says whether it is a
    // refresh, which otherwise comes from the ad.
    virtual void TrackAdvertisementShowCount(AdType type, bool refresh) const = 0;
    virtual void TrackAdvertisementShowSdk(const Advertisement& advertisement) const = 0;
    /// The error's text stays on the device.
    virtual void TrackAdvertisementShowSdkFailed(const Advertisement& advertisement,
                                                 const std::string& error) const = 0;
    // Meant for an ad that exists; TrackAdvertisementShowFailedNull takes only a type and serves
    // when there is none.
    virtual void TrackAdvertisementShowNotReady(const Advertisement& advertisement) const = 0;
    virtual void TrackAdvertisementShowFailedNull(AdType type) const = 0;
    virtual void TrackAdvertisementClicked(const Advertisement& advertisement) const = 0;
    virtual void TrackAdvertisementClosed(const Advertisement& advertisement) const = 0;
    virtual void TrackCascataRewarded(const Advertisement& advertisement) const = 0;
};

/// What the placement services track.
class IPlacementAnalytics : public virtual Object {
public:
    // The placement in the ad's AdInfo becomes part of the event's name here and in the methods
    // below, so it must be set before the call.
    virtual void TrackPlacementOfferShowCount(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementOfferShow(const Advertisement& advertisement) const = 0;
    // Sends the total alone; a caller that also knows the reason reports it with a second call.
    virtual void TrackPlacementOfferFailTotal(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementOfferFailNoNet(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementOfferFailNotReady(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementOfferClicked(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementOfferSkip(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementOfferSkipLoad(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementVideoAfterLoading(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementRewardedVideoless(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementShowCount(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementShow(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementShowFail(const Advertisement& advertisement) const = 0;
    // Marks the event as a refresh without asking the ad, unlike TrackPlacementShowCount.
    virtual void TrackPlacementShowCountRefresh(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementShowRefresh(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementCloseVideo(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementWatchedVideo(const Advertisement& advertisement) const = 0;
    virtual void TrackPlacementRewarded(const Advertisement& advertisement) const = 0;
};

// Lets one object serve both sides, while each can hold just the interface it needs. As both
// inherit Object virtually, the joined type has a single Object base.
class IAdAnalyticsService : public IAdvertisementAnalytics, public IPlacementAnalytics {};

/// Gives every step of the plug-in its analytics event. It keeps no state and never fails.
class AdAnalyticsService : public IAdAnalyticsService {
public:
    // The tracking methods use the service without testing it for null, so one must be given.
    explicit AdAnalyticsService(Ref<Analytics::IAnalyticsService> analyticsService);

    // This method and those after it, up to TrackCascataRewarded, differ only in their step. A new
    // plain step needs a constant, an interface method and a forwarder like this.
    void TrackAdvertisementRequestStart(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::RequestStart, advertisement);
    }
    void TrackAdvertisementRequestAdUnit(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::RequestAdUnit, advertisement);
    }
    void TrackAdvertisementRequestAdUnitFailed(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::RequestAdUnitFailed, advertisement);
    }
    void TrackAdvertisementRequestAdUnitTimeout(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::RequestAdUnitTimeout, advertisement);
    }
    // Only the attempt is sent from here; its failure goes through
    // TrackAdvertisementShowSdkFailed, which adds a flag.
    void TrackAdvertisementShowSdk(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::ShowSdk, advertisement);
    }
    void TrackAdvertisementShowNotReady(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::ShowNotReady, advertisement);
    }
    void TrackAdvertisementClicked(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::Clicked, advertisement);
    }
    void TrackAdvertisementClosed(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::Closed, advertisement);
    }
    // Sent as a waterfall event, so its name leaves out the placement; TrackPlacementRewarded
    // gives the event that has it.
    void TrackCascataRewarded(const Advertisement& advertisement) const override {
        TrackAdvertisement(AdvertisementSteps::CascataRewarded, advertisement);
    }

    // From here to TrackPlacementRewarded the pattern is the same, but the name also holds the
    // placement and starts with "plcmt_".
    void TrackPlacementOfferShowCount(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferShowCount, advertisement);
    }
    void TrackPlacementOfferShow(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferShow, advertisement);
    }
    void TrackPlacementOfferFailTotal(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferFailTotal, advertisement);
    }
    void TrackPlacementOfferFailNoNet(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferFailNoNet, advertisement);
    }
    void TrackPlacementOfferFailNotReady(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferFailNotReady, advertisement);
    }
    void TrackPlacementOfferClicked(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferClicked, advertisement);
    }
    void TrackPlacementOfferSkip(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferSkip, advertisement);
    }
    void TrackPlacementOfferSkipLoad(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::OfferSkipLoad, advertisement);
    }
    void TrackPlacementVideoAfterLoading(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::VideoAfterLoading, advertisement);
    }
    void TrackPlacementRewardedVideoless(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::RewardedVideoless, advertisement);
    }
    void TrackPlacementShowCount(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::ShowCount, advertisement);
    }
    void TrackPlacementShow(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::Show, advertisement);
    }
    void TrackPlacementShowFail(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::ShowFail, advertisement);
    }
    void TrackPlacementShowCountRefresh(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::ShowCountRefresh, advertisement);
    }
    void TrackPlacementShowRefresh(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::ShowRefresh, advertisement);
    }
    // For a refreshed ad the name ends in "close_video_rfsh".
    void TrackPlacementCloseVideo(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::CloseVideo, advertisement);
    }
    void TrackPlacementWatchedVideo(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::WatchedVideo, advertisement);
    }
    void TrackPlacementRewarded(const Advertisement& advertisement) const override {
        TrackPlacement(PlacementSteps::Rewarded, advertisement);
    }

    // The steps whose events differ from the rest.
    void TrackAdvertisementRequestAdUnitSuccess(
        const Advertisement& advertisement, const PlayerWaterfallUpdateResult& waterfallUpdateResult) const override;
    // Uses TrackAdvertisement for the first event only, as the others have fixed names and their
    // own parameters.
    void TrackAdvertisementRevenuePaid(const Advertisement& advertisement) const override;
    // Defined apart because its attribution flag depends on the ad type.
    void TrackAdvertisementShow(const Advertisement& advertisement) const override;
    void TrackAdvertisementShowCount(AdType type, bool refresh) const override;
    // The error is accepted for the interface's sake and left out of the event.
    void TrackAdvertisementShowSdkFailed(const Advertisement& advertisement, const std::string& error) const override;
    void TrackAdvertisementShowFailedNull(AdType type) const override;

private:
    // Sends exactly one event, with the ad's parameters and no tier names.
    void TrackAdvertisement(AdStep step, const Advertisement& advertisement) const;
    // Sends one event with the same parameters as TrackAdvertisement; only the name is built
    // differently.
    void TrackPlacement(AdStep step, const Advertisement& advertisement) const;

    // Set in the constructor and the only field, so every event leaves through it.
    Ref<Analytics::IAnalyticsService> AnalyticsService_;
};

}  // namespace Velkor::Tamsel::Plugins::Ads
