/*
 * Builds analytics events from ads and hands them to the analytics service. On the usual path a
 * step and an ad give the event its name, the ad's known details become its parameters, and the
 * event is flagged with ToBi. Waterfall events are named by ad type and step, placement events by
 * the placement as well. Methods that need more flags, further events or have no ad at hand build
 * on the same helpers.
 */
#include "tamsel/plugins/ads/ad_analytics_service.h"

#include "base/strings.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/analytics/i_analytics_service.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

using Analytics::AnalyticsEvent;
using Analytics::AnalyticsParameters;

constexpr const char* REFRESH = "_rfsh";
constexpr const char* Currency = "USD";

// The first four parameters are sent in every case. The others are left out when blank, negative
// or unspecified, so a missing key means that the value was not known.
AnalyticsParameters GetParametersFromAdvertisement(const Advertisement& advertisement,
                                                   const PlayerWaterfallUpdateResult& waterfall = {}) {
    AnalyticsParameters parameters{{"ad_request_id", advertisement.RequestId.ToString()},
                                   {"ad_unit", advertisement.AdUnit.Value},
                                   {"ad_server", advertisement.AdUnit.Server},
                                   {"ad_currency", Currency}};
    const auto addText = [&](const char* key, const std::string& text) {
        if (!Strings::IsBlank(text)) parameters.Add(key, text);
    };
    const auto addSeconds = [&](const char* key, std::optional<TimeSpan> span) {
        // An empty optional compares as less than any value, so this one test drops both an unset
        // span and a negative one. A span of zero is kept.
        if (span >= TimeSpan::Zero()) parameters.Add(key, span->TotalSeconds());
    };

    const AdInfo& info = advertisement.AdInfo;
    // The old and the new name go together, and only when the update moved the player to another
    // tier.
    if (waterfall.ChangedTier()) {
        addText("ad_wf_name_original", waterfall.PreviousKeyword);
        addText("ad_wf_name_modified", waterfall.CurrentKeyword);
    }
    addText("ad_ntw", info.NetworkName);
    addText("ad_creative_id", info.CreativeIdentifier);
    // A revenue of zero is sent too; only a negative one is left out.
    if (info.Revenue >= 0) parameters.Add("ad_revenue", info.Revenue);
    addSeconds("ad_load_duration", advertisement.LoadDuration);
    addSeconds("ad_screen_duration", advertisement.ScreenDuration);
    addText("ad_placement", info.Placement);
    addText("ad_format", info.AdFormat);
    addText("ad_network_placement", info.NetworkPlacement);
    addText("ad_revenue_precision", info.RevenuePrecision);
    addText("ad_wf_name", info.WaterfallInfo.Name);
    addText("ad_wf_test_name", info.WaterfallInfo.TestName);
    if (info.WaterfallInfo.LatencyMillis >= 0) parameters.Add("ad_wf_latency_ms", info.WaterfallInfo.LatencyMillis);
    if (info.ErrorInfo.Code != ErrorCode::Unspecified)
        parameters.Add("ad_error_code", static_cast<int>(info.ErrorInfo.Code));
    addText("ad_error_message", info.ErrorInfo.Message);
    addText("ad_error_load_failure", info.ErrorInfo.AdLoadFailureInfo);
    return parameters;
}

// A step "show" with OnRefresh gives "show_rfsh" when isRefresh is true and "show" when it is
// false. With Always it gives "show_rfsh" both times, and with Never the flag has no effect.
std::string StepName(AdStep step, bool isRefresh) {
    const bool isMarked =
        step.Refresh == AdStep::Suffix::Always || (step.Refresh == AdStep::Suffix::OnRefresh && isRefresh);
    return std::string(step.Name) + (isMarked ? REFRESH : "");
}

// Serves callers without an ad as well, whose events then carry no parameters of their own.
Ref<AnalyticsEvent> WaterfallEvent(AdStep step, AdType type, bool isRefresh, AnalyticsParameters parameters = {}) {
    const std::string name = "wf_" + ToWaterfallString(type) + "_" + StepName(step, isRefresh);
    return New<AnalyticsEvent>(name, std::move(parameters))->ToBi(true);
}

Ref<AnalyticsEvent> WaterfallEvent(AdStep step, const Advertisement& advertisement,
                                   const PlayerWaterfallUpdateResult& waterfall = {}) {
    // AttemptToLoad acts as the refresh flag, so it decides whether an OnRefresh step gets the
    // mark.
    return WaterfallEvent(step, advertisement.AdType(), advertisement.AttemptToLoad,
                          GetParametersFromAdvertisement(advertisement, waterfall));
}

}  // namespace

AdAnalyticsService::AdAnalyticsService(Ref<Analytics::IAnalyticsService> analyticsService)
    : AnalyticsService_(std::move(analyticsService)) {}

void AdAnalyticsService::TrackAdvertisement(AdStep step, const Advertisement& advertisement) const {
    AnalyticsService_->TrackEvent(WaterfallEvent(step, advertisement));
}

void AdAnalyticsService::TrackPlacement(AdStep step, const Advertisement& advertisement) const {
    // For "plcmt_rwd_coins_ofr_skip" the type's text is "rwd", the placement "coins" and the step
    // "ofr_skip".
    const std::string name = "plcmt_" + ToWaterfallString(advertisement.AdType()) + "_" +
                             advertisement.AdInfo.Placement + "_" + StepName(step, advertisement.AttemptToLoad);
    AnalyticsService_->TrackEvent(New<AnalyticsEvent>(name, GetParametersFromAdvertisement(advertisement))->ToBi(true));
}

void AdAnalyticsService::TrackAdvertisementRequestAdUnitSuccess(
    const Advertisement& advertisement, const PlayerWaterfallUpdateResult& waterfallUpdateResult) const {
    constexpr AdStep Success{"request_adunit_success", AdStep::Suffix::OnRefresh};
    // Built here and not through TrackAdvertisement, which cannot pass on the waterfall result
    // that supplies the tier names.
    AnalyticsService_->TrackEvent(WaterfallEvent(Success, advertisement, waterfallUpdateResult));
}

void AdAnalyticsService::TrackAdvertisementRevenuePaid(const Advertisement& advertisement) const {
    const AdInfo& info = advertisement.AdInfo;
    TrackAdvertisement({"revenue"}, advertisement);
    AnalyticsService_->TrackEvent(
        New<AnalyticsEvent>("revenue_earned", AnalyticsParameters{{"value", info.Revenue}, {"currency", Currency}}));
    // The two events above go out whatever the revenue is; the attribution event needs a known
    // amount above this bound.
    if (info.Revenue <= AdInfo::UnknownRevenue) return;
    const AnalyticsParameters impression{{"currency", Currency}, {"value", info.Revenue}, {"ad_ntw", info.NetworkName}};
    AnalyticsService_->TrackEvent(New<AnalyticsEvent>("ad_impression", impression)->ToAttributionAdRevenue(true));
}

void AdAnalyticsService::TrackAdvertisementShow(const Advertisement& advertisement) const {
    const bool isFullScreen = advertisement.AdType() != AdType::Banner;
    // Any type but a banner counts as full screen and gives two events: a plain "ad_show" without
    // parameters, and the waterfall event, which is then flagged for attribution too. A banner
    // gives only the waterfall event, without that flag.
    if (isFullScreen) AnalyticsService_->TrackEvent(New<AnalyticsEvent>("ad_show")->ToAttribution(true));
    AnalyticsService_->TrackEvent(
        WaterfallEvent({"show", AdStep::Suffix::OnRefresh}, advertisement)->ToAttribution(isFullScreen));
}

void AdAnalyticsService::TrackAdvertisementShowCount(AdType type, bool refresh) const {
    AnalyticsService_->TrackEvent(WaterfallEvent({"show_count", AdStep::Suffix::OnRefresh}, type, refresh));
}

void AdAnalyticsService::TrackAdvertisementShowSdkFailed(const Advertisement& advertisement, const std::string&) const {
    // Carries the session recorder flag on top of ToBi, which no other step here does. The error
    // text passed in is not used.
    AnalyticsService_->TrackEvent(WaterfallEvent({"show_sdk_failed"}, advertisement)->ToSessionRecorder(true));
}

void AdAnalyticsService::TrackAdvertisementShowFailedNull(AdType type) const {
    // There is no ad to describe, so only the type shapes the event. The false has no effect on
    // the name, as this step never takes the mark.
    AnalyticsService_->TrackEvent(WaterfallEvent({"show_failed_null"}, type, false));
}

}  // namespace Velkor::Tamsel::Plugins::Ads
