#include "tamsel/plugins/notification/backend_notification_service.h"

#include "base/lists.h"
#include "tamsel/plugins/notification/notification_builder_repository.h"
#include "tamsel/plugins/notification/notification_scheduling.h"

namespace Velkor::Tamsel::Plugins {

namespace {

bool IsFromServer(const Ref<INotificationBuilder>& builder) {
    return builder->Trigger == NotificationTrigger::Timebomb || builder->Trigger == NotificationTrigger::FixedTime;
}

}  // namespace

BackendNotificationService::BackendNotificationService(const Service::ServiceUtils& serviceUtils)
    : BaseService(serviceUtils), NotificationManager_(GetPluginManager<INotificationManager>()) {}

void BackendNotificationService::RescheduleBackendNotifications(
    const std::vector<Ref<INotificationBuilder>>& notificationBuilders) {
    UnscheduleStored();
    const auto session = DatabaseManager->CreateSession();
    RunThenFinish(
        [&] {
            for (const auto& builder : Lists::Where(notificationBuilders, IsFromServer)) Schedule(builder, *session);
        },
        [&] { session->Complete(); });
}

void BackendNotificationService::UnscheduleStored() {
    const auto session = DatabaseManager->CreateSession();
    const auto stored = NotificationBuilderRepository(session).List();
    Unschedule(Lists::Where(stored, IsFromServer), *NotificationManager_, *session);
    session->Complete();
}

void BackendNotificationService::Schedule(const Ref<INotificationBuilder>& builder, DataMapper::ISession& session) {
    const auto notifications = TryBuild(*builder);
    if (!notifications) return;
    session.Save(builder);
    for (const auto& notification : *notifications) NotificationManager_->ScheduleNotification(notification);
}

}  // namespace Velkor::Tamsel::Plugins
