/*
 * Helpers for a scheduling pass: building without throwing an Error, cancelling stored series, and
 * running a final step whatever happens.
 */
#include "tamsel/plugins/notification/notification_scheduling.h"

#include "base/logging.h"

namespace Velkor::Tamsel::Plugins {

std::optional<std::vector<Ref<INotification>>> TryBuild(const INotificationBuilder& builder) {
    try {
        return builder.Build();
    } catch (const Error& error) {
        Log::E(&builder, error);
        return std::nullopt;
    }
}

void Unschedule(const std::vector<Ref<INotificationBuilder>>& builders, INotificationManager& manager,
                DataMapper::ISession& session) {
    for (const Ref<INotificationBuilder>& builder : builders) {
        // Rebuilding yields the same notification ids as when the series was scheduled.
        for (const Ref<INotification>& notification : builder->Build()) manager.CancelNotification(notification);
        session.Remove(builder);
    }
}

void RunThenFinish(const Action<>& work, const Action<>& finish) {
    try {
        work();
    } catch (...) {
        // If this throws as well, its exception replaces the one from the work.
        finish();
        throw;
    }
    // Kept outside the try block, so a finish that throws is not run twice.
    finish();
}

}  // namespace Velkor::Tamsel::Plugins
