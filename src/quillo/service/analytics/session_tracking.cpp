/*
 * Reports what happens around a session rather than inside a match: loading, session start, moves
 * to and from the background, consent, performance and modals. Most methods send one event at
 * once, while the web view, HTTP and XP road methods only set keys for crash reports. DidPause and
 * DidResume share timeInBackground_, which the first starts and the second stops and reads, so
 * they belong in pairs.
 */
#include "base/format.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

// The comparison is strict, so a load of exactly 7 seconds is not reported as long.
constexpr TimeSpan LongLoading = TimeSpan::FromSeconds(7);

// The keys of crash reports.
constexpr const char* WebViewInfo = "WebviewInfo";
constexpr const char* HttpInfo = "HTTPInfo";
constexpr const char* XpRoadEnabled = "XpRoadEnabled";

// Picks the event for a feature's invitation modal. A feature that gains such a modal needs its
// own case here, because anything unlisted throws.
const EventDefinition& InvitationModalOf(FeatureType feature) {
    switch (feature) {
        case FeatureType::Arcade:
            return AnalyticsEvents::modal_arcade;
        case FeatureType::PalavraSecreta:
            return AnalyticsEvents::modal_secret_word;
        case FeatureType::Marathon:
            return AnalyticsEvents::modal_marathon;
        case FeatureType::Consensus:
            return AnalyticsEvents::modal_consensus;
        case FeatureType::Zen:
            return AnalyticsEvents::modal_zen;
        default:
            throw ArgumentOutOfRangeError(Strings::Format("{0} nao tem modal de convite pro modo", feature));
    }
}

}  // namespace

Task<> QuilloAnalyticsService::DidPause() {
    const auto player = context_->PlayerLocal();
    // Pausing can happen with no player or no bank at hand; NotApplicable is then sent in place of
    // a count, so the event still goes out.
    const int lives = player && player->Bank ? player->Bank->Vidas() : NotApplicable;
    // Restarting rather than starting makes each stay in the background count from zero instead of
    // adding to the one before.
    timeInBackground_.Restart();
    Send(Catalogue::app_to_background, Key::player_lifes(lives));
    return CompletedTask();
}

Task<> QuilloAnalyticsService::DidResume() {
    // Stopped before it is read, so the value is fixed at the moment of return. A stay of 2
    // minutes 5 seconds is sent as 5.
    timeInBackground_.Stop();
    // The seconds component alone, not the total, is what this event has always meant.
    Send(Catalogue::app_to_foreground, Key::background_time(timeInBackground_.Elapsed().Seconds()));
    return CompletedTask();
}

void QuilloAnalyticsService::loading_end(int timeElapsed, bool consentShown) {
    Send(Catalogue::loading_end, {Key::time_elapsed(timeElapsed), Key::consent_shown(consentShown)});
}

void QuilloAnalyticsService::TrackLoadingTime(TimeSpan elapsed) {
    // The event carries no facts, so it tells that a load was long but not how long.
    if (elapsed > LongLoading) Send(Catalogue::loading_long);
}

void QuilloAnalyticsService::session_begin() {
    Send(Catalogue::session_begin, {Player(), FriendCount()});
}

void QuilloAnalyticsService::push_session_begin(const Ref<BaseNotification>& notification) {
    // Sends the facts of session_begin plus the notification type as its enum number, so
    // renumbering that enum would change the meaning of push_id in the data.
    Send(Catalogue::push_session_begin, {Key::push_id(static_cast<int>(notification->Type)), Player(), FriendCount()});
}

void QuilloAnalyticsService::cmp_response(const std::string& purposeConsents,
                                          const std::string& purposeLegitimateInterests) {
    Send(Catalogue::cmp_response, {Key::cmp_purpose_consents(purposeConsents),
                                   Key::cmp_purpose_legitimate_interests(purposeLegitimateInterests)});
}

void QuilloAnalyticsService::monitor_performance(const std::string& category, const std::string& name,
                                                 std::int64_t duration) {
    // The duration is passed on unconverted, so its unit is whatever the caller measured in.
    Send(Catalogue::monitor_performance, {Key::category(category), Key::name(name), Key::duration(duration)});
}

void QuilloAnalyticsService::webview_version(const std::string& userAgent) {
    SetCrashKey(WebViewInfo, userAgent);
}

void QuilloAnalyticsService::http_user_agent_version(const std::string& userAgent) {
    SetCrashKey(HttpInfo, userAgent);
}

void QuilloAnalyticsService::xp_road_info(const Ref<XpRoadConfig>& xpRoadConfig) {
    // Crash keys here take text, hence the conversion of the flag.
    SetCrashKey(XpRoadEnabled, Strings::From(xpRoadConfig->Enabled));
}

void QuilloAnalyticsService::follow_us(const std::string& socialMedia) {
    Send(Catalogue::follow_us, Key::social_media(socialMedia));
}

void QuilloAnalyticsService::info_button_clicked(InfoOnboardingModalType type) {
    // The enumerator's name is what gets reported, so renaming one changes the data.
    Send(Catalogue::info_button_clicked, Key::info_button(EnumName(type)));
}

void QuilloAnalyticsService::modal_feature_unlocked(FeatureType feature, bool letsGoClicked) {
    // Missoes has no case in InvitationModalOf and would throw there, so it leaves early and sends
    // nothing.
    if (feature == FeatureType::Missoes) return;
    // The option is the feature's name when the player accepts and "Fechar" otherwise: accepting
    // Arcade sends modal_arcade with that feature's enum name.
    Send(InvitationModalOf(feature), Key::modal_options(letsGoClicked ? EnumName(feature) : "Fechar"));
}

}  // namespace Velkor::Quillo::Service
