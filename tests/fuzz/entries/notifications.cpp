#include "fuzz/entries.h"
#include "quillo/service/model/notification/notification_payload.h"
#include "support/service/only_english.h"
#include "tamsel/plugins/notification/notification.h"

namespace Velkor::Fuzz {

bool ReadNotification(std::string_view bytes) {
    try {
        // As the notification manager and the push messaging manager read what reaches them, and as the notification
        // service then makes of it what its listeners hear.
        const Ref<Tamsel::Plugins::NotificationData> data = Tamsel::Plugins::NotificationDataMapper::ToDomain(bytes);
        const Tamsel::Jalvo::Json& record = data->Response->Record;
        if (record.IsNull()) return true;
        const Tamsel::Jalvo::Json* type = record.Find("Type");
        if (!type || type->IsNull()) return true;
        for (const auto source :
             {Quillo::Domain::NotificationSource::Remote, Quillo::Domain::NotificationSource::Local})
            Quillo::Service::Model::Response::ReadNotification(record, source, true,
                                                               New<Quillo::Service::OnlyEnglish>());
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace Velkor::Fuzz
