#pragma once

#include <vector>

#include "tamsel/data_mapper/repository.h"
#include "tamsel/plugins/notification/notification_element.h"

namespace Velkor::Tamsel::Plugins {

/// The builders whose notifications are scheduled, kept so that a later run can cancel those.
class NotificationBuilderRepository : public DataMapper::BaseRepository<NotificationBuilder> {
public:
    using BaseRepository::BaseRepository;

    std::vector<Ref<INotificationBuilder>> List() const { return Repository.ListAll(); }
    std::vector<Ref<INotificationBuilder>> ListByTrigger(NotificationTrigger trigger) const {
        return Repository.Where([trigger](const NotificationBuilder& builder) { return builder.Trigger == trigger; });
    }
};

using INotificationBuilderRepository = NotificationBuilderRepository;

}  // namespace Velkor::Tamsel::Plugins
