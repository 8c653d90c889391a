#pragma once

#include <optional>
#include <vector>

#include "tamsel/data_mapper/session.h"
#include "tamsel/plugins/notification/i_notification_manager.h"

namespace Velkor::Tamsel::Plugins {

/// The builder's notifications; nothing, and an error in the log, for one that cannot build them.
std::optional<std::vector<Ref<INotification>>> TryBuild(const INotificationBuilder& builder);

/// Cancels the notifications of stored builders, and marks those for removal in their session.
void Unschedule(const std::vector<Ref<INotificationBuilder>>& builders, INotificationManager& manager,
                DataMapper::ISession& session);

/// Runs `work` and then `finish`, even if the work fails. What is on the phone can only be cancelled through its
/// stored builder, so a pass stores its builders however it ends.
void RunThenFinish(const Action<>& work, const Action<>& finish);

}  // namespace Velkor::Tamsel::Plugins
