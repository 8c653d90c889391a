/*
 * Keeps two sets of local notifications up to date and passes received ones on to listeners. The
 * server's series comes from the configuration and is handed over once both InitAndGetPushId and
 * LoadNotifications have run, and at most once per interval. The manual reminders are worked out
 * by ManualReminders from the player's present state; each pass removes the stored ones, schedules
 * new ones through Schedule and saves their builders, which is how the next pass finds them.
 * Received notifications arrive through two handlers, are converted once and then go to the
 * listeners registered for their source.
 */
#include "quillo/service/notification/notification_service.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/logging.h"
#include "base/strings.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/endpoints.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/model/notification/notification_payload.h"
#include "quillo/service/notification/manual_reminders.h"
#include "tamsel/plugins/notification/i_backend_notification_service.h"
#include "tamsel/plugins/notification/notification_builder_repository.h"
#include "tamsel/plugins/notification/notification_scheduling.h"

namespace Velkor::Quillo::Service {

namespace {

using namespace Tamsel::Plugins;
using Domain::FeatureType;
using Domain::NotificationSource;

// The gap is measured from the start of the last pass: after one at 08:00, a resume at 15:00 is
// skipped, while one at 20:00 goes ahead, since exactly 12 hours is no longer below the interval.
constexpr TimeSpan BackendRescheduleInterval = TimeSpan::FromHours(12);

}  // namespace

NotificationService::NotificationService(const Tamsel::Service::ServiceUtils& serviceUtils,
                                         Weak<Tamsel::Pellum::IExternalUrlHandler> externalUrlHandler)
    : BaseService(serviceUtils),
      ExternalUrlHandler_(std::move(externalUrlHandler)),
      NotificationManager_(GetPluginManager<INotificationManager>()),
      PushMessagingManager_(GetPluginManager<IPushMessagingManager>()),
      RemoteNotificationReceivedHandler_(
          New<NotificationReceivedHandler>(Bind(this, &NotificationService::OnRemoteNotificationReceived))),
      LocalNotificationReceivedHandler_(
          New<NotificationReceivedHandler>(Bind(this, &NotificationService::OnLocalNotificationReceived))) {}

Task<ServiceResponse<>> NotificationService::InitAndGetPushId() {
    NotificationManager_->Initialize(ExternalUrlHandler_);
    PushId_ = co_await NotificationManager_->RequestAuthorization();
    const auto analytics = GetService<IQuilloAnalyticsService>();
    // A blank id is taken as a refusal and is reported as such, but the set-up still goes on to
    // the token and the listeners.
    Strings::IsBlank(PushId_) ? analytics->push_permission_denied() : analytics->push_permission_accepted();
    CloudPushId_ = co_await PushMessagingManager_->GetToken();

    PushMessagingManager_->AddMessageReceivedListener(RemoteNotificationReceivedHandler_);
    NotificationManager_->Subscribe(LocalNotificationReceivedHandler_);
    // Set before the call below, which would otherwise return at its first check.
    // LoadNotifications makes the same call, so whichever of the two comes second is the one that
    // gets through: before that, either the flag is false or the builders are absent.
    Initialized_ = true;
    RescheduleBackendNotificationsIfNeeded();

    FeatureService_ = GetService<IFeatureService>();
    FeatureService_->OnFeatureUnlockedEvent.Add(Bind(this, &NotificationService::RescheduleManualNotifications));
    co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::LocalNotification_Init);
}

void NotificationService::LoadNotifications() {
    const Ref<Domain::NotificationConfig> config = GetService<IConfigService>()->Config()->Notification;
    NotificationManager_->RegisterChannelsAndClearOldChannels(config->Channels);
    CurrentNotificationBuilders_ = config->Timebombs;
    Lists::Append(*CurrentNotificationBuilders_, config->FixedTime);
    RescheduleBackendNotificationsIfNeeded();
    GetService<IApplicationService>()->RegisterPauseListener(this);
}

void NotificationService::ClearNotifications() {
    UnscheduleManualNotifications();
    GetService<IBackendNotificationService>()->RescheduleBackendNotifications({});
}

void NotificationService::TakeDown() {
    // Null when InitAndGetPushId has not got as far as its last steps; there is then no
    // subscription to remove.
    if (FeatureService_) {
        FeatureService_->OnFeatureUnlockedEvent.Remove(Bind(this, &NotificationService::RescheduleManualNotifications));
    }
    NotificationManager_->TakeDown();
}

Task<> NotificationService::DidPause() {
    RescheduleManualNotifications();
    co_return;
}

Task<> NotificationService::DidResume() {
    RescheduleBackendNotificationsIfNeeded();
    co_return;
}

void NotificationService::RescheduleBackendNotificationsIfNeeded() {
    const auto& builders = CurrentNotificationBuilders_;
    Log::I(this, Strings::Format("[NOTIF] Reagendando notificações de backend! Inicializado? [{0}] | [{1}] | [{2}]",
                                 Initialized_, !builders, builders ? std::to_string(builders->size()) : ""));
    if (!Initialized_ || !builders || builders->empty()) return;
    if (DateTime::Now() - LastRescheduleDate_ < BackendRescheduleInterval) return;

    Log::I(this, Strings::Format("[NOTIF] Total de builders: [{0}]", Lists::Count(*builders)));
    // Noted before anything is built, so a pass in which builders fail still counts, and they are
    // not tried again until the interval is over.
    LastRescheduleDate_ = DateTime::Now();
    std::vector<Builder> sound;
    for (const Builder& builder : *builders) {
        // Built only to test the builder and to log what it would fire: the builders, not these
        // notifications, are passed on. One that cannot be built is left out and the others still
        // go.
        const auto notifications = TryBuild(*builder);
        if (!notifications) continue;
        LogNotifications(*notifications);
        sound.push_back(builder);
    }
    GetService<IBackendNotificationService>()->RescheduleBackendNotifications(sound);
    Log::I(this, "[NOTIF] Reagendamento de notificacoes do back concluido");
}

void NotificationService::RescheduleManualNotifications() {
    Log::I(this, "[NOTIF] Agendando notificacoes manuais");
    // The flag starts false and EnableNotificationScheduling raises it. Leaving before the removal
    // means that reminders scheduled in an earlier run stay in place until a pass can replace
    // them.
    if (!SchedulingEnabled_) {
        Log::I(this, "[NOTIF] Agendamento de notificacoes manuais desabilitado. Retornando");
        return;
    }
    // Removal comes first, because it works from the stored builders: run after the save, it would
    // take away the reminders just scheduled.
    UnscheduleManualNotifications();
    NotificationsToSave_.clear();
    // Saving closes the pass: a reminder whose builder was not stored could not be found by the
    // next UnscheduleManualNotifications, and would stay beside its replacement.
    RunThenFinish(Bind(this, &NotificationService::ScheduleManualNotifications),
                  Bind(this, &NotificationService::SavePendingBuilders));
    Log::I(this, "[NOTIF] Agendamento de notificacoes manuais concluído");
}

// Finds what to cancel in the database rather than in memory, so reminders from an earlier run of
// the app are covered too. The filter on the Manual trigger leaves builders stored with another
// trigger alone.
void NotificationService::UnscheduleManualNotifications() {
    const auto session = DatabaseManager->CreateSession();
    const auto stored = NotificationBuilderRepository(session).ListByTrigger(NotificationTrigger::Manual);
    Log::I(this, Strings::Format("[NOTIF] Removendo [{0}] notificações.", Lists::Count(stored)));
    Unschedule(stored, *NotificationManager_, *session);
    session->Complete();
}

// Gathers the state and lets ManualReminders decide; Schedule is its sink and is called for each
// reminder that is wanted. Lives need no unlocked feature, while the others are looked at only
// once theirs is unlocked.
void NotificationService::ScheduleManualNotifications() {
    const Ref<Domain::Config> config = GetService<IConfigService>()->Config();
    const Ref<Domain::PlayerLocal> player = GetService<IAccountService>()->PlayerLocal();
    const auto features = GetService<IFeatureService>();
    const ManualReminders reminders(config->Notification, Bind(this, &NotificationService::Schedule));

    reminders.ForLives(*player->Bank, *config->GlobalConfig->VidasConfig);
    if (features->IsFeatureUnlocked(FeatureType::AbaEventos)) {
        const auto daily = GetService<IDailyGoalService>();
        if (daily->PossuiDailyGoal()) reminders.ForDailyGoal(*daily->DailyGoal());
        const auto ladders = GetService<ILadderService>();
        reminders.ForLadders(ladders->Ladders());
        reminders.ForScheduledLadders(ladders->LaddersAgendadas());
    }
    if (features->IsFeatureUnlocked(FeatureType::Marathon)) {
        const auto marathon = GetService<IMarathonService>();
        if (marathon->PossuiMarathonResumo()) reminders.ForMarathon(*marathon->MarathonResumo());
    }
    if (features->IsFeatureUnlocked(FeatureType::Ranking)) reminders.ForLeague(*player->Liga);
}

// One builder can yield several notifications: with three, ScheduleNotification is called three
// times but the builder is saved once. A builder that cannot be built is neither scheduled nor
// saved.
void NotificationService::Schedule(const Builder& builder) {
    const auto notifications = TryBuild(*builder);
    if (!notifications) return;
    NotificationsToSave_.push_back(builder);
    LogNotifications(*notifications);
    for (const auto& notification : *notifications) NotificationManager_->ScheduleNotification(notification);
}

void NotificationService::SavePendingBuilders() {
    Log::I(this,
           Strings::Format("[NOTIF] Notificacoes agendadas: [{0}]. Salvando...", Lists::Count(NotificationsToSave_)));
    if (NotificationsToSave_.empty()) return;
    const auto session = DatabaseManager->CreateSession();
    for (const Builder& builder : NotificationsToSave_) session->Save(builder);
    session->Complete();
    NotificationsToSave_.clear();
}

void NotificationService::LogNotifications(const std::vector<Ref<INotification>>& notifications) const {
    for (const Ref<INotification>& notification : notifications) {
        Log::I(this, Strings::Format("[NOTIF] Titulo: {0}; Data de disparo: {1};", notification->Title,
                                     notification->FireDate.ToString()));
    }
}

void NotificationService::AddRemoteNotificationListener(NotificationListener callback) {
    RemoteNotificationReceivedListeners_.Add(std::move(callback));
}

void NotificationService::RemoveRemoteNotificationListener(const NotificationListener& callback) {
    RemoteNotificationReceivedListeners_.Remove(callback);
}

void NotificationService::AddLocalNotificationListener(NotificationListener callback) {
    LocalNotificationReceivedListeners_.Add(std::move(callback));
}

void NotificationService::RemoveLocalNotificationListener(const NotificationListener& callback) {
    LocalNotificationReceivedListeners_.Remove(callback);
}

void NotificationService::AddGlobalNotificationListener(NotificationListener callback) {
    // The first call gets a copy and the second the moved callback; in the other order the local
    // list would receive a moved-from one.
    AddLocalNotificationListener(callback);
    AddRemoteNotificationListener(std::move(callback));
}

void NotificationService::RemoveGlobalNotificationListener(const NotificationListener& callback) {
    RemoveLocalNotificationListener(callback);
    RemoveRemoteNotificationListener(callback);
}

void NotificationService::OnRemoteNotificationReceived(const Received& received) {
    DispatchNotificationReceived(RemoteNotificationReceivedListeners_, NotificationSource::Remote, received);
}

void NotificationService::OnLocalNotificationReceived(const Received& received) {
    DispatchNotificationReceived(LocalNotificationReceivedListeners_, NotificationSource::Local, received);
}

// The two try blocks keep a bad payload apart from a failing listener in the log, and stop a
// std::exception of either kind from reaching the plug-in that delivered the notification.
void NotificationService::DispatchNotificationReceived(const Listeners& listeners, NotificationSource source,
                                                       const Received& received) const {
    // With nobody listening the notification is dropped, not kept for a later listener.
    if (listeners.IsEmpty() || !received.Data) return;
    Ref<Domain::IBaseQuilloNotification> notification;
    try {
        notification = ConvertToNotificationElement(*received.Data, received.NotificationOpened, source);
    } catch (const std::exception& error) {
        Log::E(this, Error(Strings::Format("Erro ao parsear mensagem => [{0}] | [{1}]", error.what(),
                                           NotificationDataMapper::ToModel(*received.Data))));
    }
    // Also covers a failed conversion, which leaves the pointer null after the catch above.
    if (!notification || notification->Type == Domain::NotificationType::Unknown) return;
    try {
        listeners.Invoke(notification);
    } catch (const std::exception& error) {
        Log::E(this, Error(Strings::Format("Erro ao informar Listeners sobre notificacao => [{0}] | [{1}]",
                                           error.what(), notification->Body)));
    }
}

// Checks step by step down to the Type field, because ReadNotification is given the record only
// once it names a type. Find gives a pointer, so a missing field and one holding JSON null are
// tested separately.
Ref<Domain::IBaseQuilloNotification> NotificationService::ConvertToNotificationElement(
    const INotificationData& data, bool opened, NotificationSource source) const {
    if (!data.Response || data.Response->Record.IsNull()) return nullptr;
    const Tamsel::Jalvo::Json* type = data.Response->Record.Find("Type");
    if (!type || type->IsNull()) return nullptr;
    return Model::Response::ReadNotification(data.Response->Record, source, opened, GetService<ILanguageService>());
}

}  // namespace Velkor::Quillo::Service
