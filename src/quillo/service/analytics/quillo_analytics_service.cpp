/*
 * Sets up the service and holds the small helpers from which the tracking methods build their
 * facts. The constructor loads the counters, Prepare fetches the event service, and Initialize
 * starts the cloud platform and registers for pauses; Prepare must come before the first Send.
 * Events pass through Send to the event service, while crash keys go separately to the crash
 * reporting plugin. The fact helpers read the context at the moment of the call and cache nothing.
 */
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "base/logging.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_analytics_events_service.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/shared_facts.h"
#include "quillo/service/endpoints.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/plugins/attribution/i_attribution_manager.h"
#include "tamsel/plugins/cloud_platform/i_cloud_platform_manager.h"
#include "tamsel/plugins/crash_reporting/i_crash_reporting_manager.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

using namespace Tamsel::Plugins;
using Tamsel::Service::ServiceResponse;

QuilloAnalyticsService::QuilloAnalyticsService(const Tamsel::Service::ServiceUtils& serviceUtils,
                                               Ref<ITrackerContext> context)
    : BaseService(serviceUtils),
      context_(std::move(context)),
      eventsCount_(LoadOrCreateDocument<Domain::EventsCount>()) {}

void QuilloAnalyticsService::Prepare() {
    analyticsEventsService_ = GetService<IAnalyticsEventsService>();
    analyticsEventsService_->LoadAnalytics();
}

Task<ServiceResponse<>> QuilloAnalyticsService::Initialize() {
    try {
        co_await GetPluginManager<ICloudPlatformManager>()->Initialize();
    } catch (const CancelledError&) {
        // Cancellation has to reach the awaiting caller; without this clause the general handler
        // below could take it for a failure, log it and carry on.
        throw;
    } catch (const std::exception& error) {
        // Other standard exceptions are just logged, so a cloud platform that fails to start does
        // not stop the service: the listener is still registered and success is returned.
        Log::E(this, error);
    }
    context_->RegisterPauseListener(this);
    co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::PushMessaging_Init);
}

void QuilloAnalyticsService::InitializeAnalyticsAndAttributionAndSetUserId() {
    const std::string userId = context_->PlayerLocal()->Id.ToString();
    // Both plugins get the user id before Enable is called.
    GetPluginManager<ICloudPlatformManager>()->SetUserId(userId);
    GetPluginManager<IAttributionManager>()->InitAndStart(userId);
    GetService<Tamsel::Analytics::IAnalyticsService>()->Enable();
}

Ref<EventsCount> QuilloAnalyticsService::EventsCount() const {
    return eventsCount_;
}

void QuilloAnalyticsService::SaveEventsCount() const {
    SaveDocument(eventsCount_);
}

void QuilloAnalyticsService::Send(const EventDefinition& event, const Facts& facts) {
    analyticsEventsService_->Track(event, facts);
}

void QuilloAnalyticsService::SetCrashKey(const std::string& key, const std::string& value) const {
    GetPluginManager<ICrashReportingManager>()->SetCustomKey(key, value);
}

Facts QuilloAnalyticsService::Player() const {
    return PlayerFacts(*context_->PlayerLocal());
}

Facts QuilloAnalyticsService::AppLanguage() const {
    return Key::lang(context_->AppLanguageCode());
}

Facts QuilloAnalyticsService::DailyGoal() const {
    return Key::completed_daily(context_->IsDailyGoalCompleted());
}

Facts QuilloAnalyticsService::FriendCount() const {
    return Key::friends_qtd(context_->FriendCount());
}

Facts QuilloAnalyticsService::AdNetwork() const {
    return Key::ad_ntw(context_->AdNetworkName());
}

Facts QuilloAnalyticsService::MarathonPoints() const {
    return Key::mtn_score(context_->MarathonPoints());
}

bool QuilloAnalyticsService::IsAgainstFriend(const Partida& partida) const {
    // The null test comes first, so a match without an opponent counts as not against a friend and
    // IsFriend is not asked.
    return partida.Oponente && context_->IsFriend(partida.Oponente->PlayerPublico);
}

Facts QuilloAnalyticsService::Outcome(const Partida& partida) const {
    // Seen from partida.Player: 12 against 9 gives a lead of 3 and Vitoria, 9 against 12 gives -3
    // and Derrota, and equal scores give Empate.
    const int lead = partida.Player->Score - partida.Oponente->Score;
    const ResultadoState result = lead > 0   ? ResultadoState::Vitoria
                                  : lead < 0 ? ResultadoState::Derrota
                                             : ResultadoState::Empate;
    return {Key::match_result(GetRodadaResultadoAnalyticsIdentifier(result)),
            Key::match_opponent(IsAgainstFriend(partida) ? 1 : 0), FinalScore(partida)};
}

}  // namespace Velkor::Quillo::Service
