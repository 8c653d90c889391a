/*
 * Checks the domain objects for configured notifications and turns a series into dated
 * notifications. The constructors throw on bad values, and each layer copies the one below before
 * adding its own fields. Build asks FireDate for the date of each occurrence and derives the
 * notification's id from the builder's Id. Dates are worked out from the moment of the call, so
 * two builds of one builder share their ids but may differ in their dates.
 */
#include "tamsel/plugins/notification/notification_element.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "base/strings.h"
#include "tamsel/plugins/notification/notification.h"

namespace Velkor::Tamsel::Plugins {

FIELD_TABLE(NotificationChannel, (), Id, Name, Description);
FIELD_TABLE(BaseNotificationElement, (), Id, Identificador, Enabled, Channel, Data, Trigger);
FIELD_TABLE(NotificationElement, (BaseNotificationElement), Title, Body);
FIELD_TABLE(NotificationBuilder, (NotificationElement), Timespan, Ocorrencias);

// A blank id or name throws, while a blank description is only cleared and logged. The push
// service's channel is spared that, since RegisterChannelsAndClearOldChannels wraps whatever
// channels the phone has in this type.
NotificationChannel::NotificationChannel(std::string id, std::string name, std::string description)
    : Id(std::move(id)), Description(std::move(description)) {
    if (Strings::IsBlank(Id)) throw InvalidOperationError("Invalid id: " + Id);
    if (Strings::IsBlank(Description) && Id != PushFallbackChannelId) {
        Description.clear();
        Log::I(this, "Invalid description:  name: " + name + " ID: " + Id);
    }
    // EditName applies the same check as for later edits. The move comes last because the log line
    // above still reads the name.
    EditName(std::move(name));
}

void NotificationChannel::EditName(std::string name) {
    if (Strings::IsBlank(name)) throw InvalidOperationError("Invalid name " + name);
    Name = std::move(name);
}

BaseNotificationElement::BaseNotificationElement() {
    Id = Guid::NewGuid();
}

// The channel must not be null, as its id is read before the checks in the body run.
BaseNotificationElement::BaseNotificationElement(std::string identificador, bool enabled,
                                                 const Ref<NotificationChannel>& channel, Jalvo::Json data,
                                                 NotificationTrigger trigger)
    : Identificador(std::move(identificador)),
      Enabled(enabled),
      Channel(channel->Id),
      Data(std::move(data)),
      Trigger(trigger) {
    // The checks read the members because the arguments have already been moved from.
    if (Strings::IsBlank(Identificador)) throw ArgumentNullError("identificador");
    if (Data.IsNull()) throw ArgumentNullError("Data");
    if (Trigger == NotificationTrigger::Unknown) throw ArgumentNullError("trigger");
    Id = Guid::NewGuid();
}

// Copies all the fields but the Id, so wrapping an element in a NotificationElement or
// NotificationBuilder gives an object with a new identity.
BaseNotificationElement::BaseNotificationElement(const BaseNotificationElement& other)
    : Identificador(other.Identificador),
      Enabled(other.Enabled),
      Channel(other.Channel),
      Data(other.Data),
      Trigger(other.Trigger) {
    Id = Guid::NewGuid();
}

NotificationElement::NotificationElement(const BaseNotificationElement& element, std::string title, std::string body)
    : BaseNotificationElement(element), Title(std::move(title)), Body(std::move(body)) {}

NotificationBuilder::NotificationBuilder(const NotificationElement& element, TimeSpan timespan, int ocorrencias)
    : NotificationElement(element), Timespan(timespan), Ocorrencias(ocorrencias) {
    // Zero is accepted; for FixedTime it means local midnight.
    if (timespan < TimeSpan::Zero()) throw ArgumentOutOfRangeError("timespan");
    if (ocorrencias < 1) throw ArgumentOutOfRangeError("ocorrencias");
}

std::vector<Ref<Notification>> NotificationBuilder::Build() const {
    if (!Enabled) return {};
    std::vector<Ref<Notification>> notifications;
    for (int occurrence = 0; occurrence < Ocorrencias; ++occurrence) {
        const auto data = New<NotificationData>(New<NotificationResponse>(Identificador, Data));
        // Three occurrences get ids ending in _0, _1 and _2. They are the same on a later build,
        // which lets Unschedule rebuild a stored series in order to cancel it.
        notifications.push_back(New<Notification>(Id.ToString() + "_" + std::to_string(occurrence), Title, Body,
                                                  Channel, data, FireDate(occurrence), Identificador));
    }
    return notifications;
}

DateTime NotificationBuilder::FireDate(int occurrence) const {
    if (occurrence >= Ocorrencias) throw InvalidOperationError("invalid ocorrencias");
    switch (Trigger) {
        case NotificationTrigger::Manual:
        case NotificationTrigger::Timebomb:
            // The first one is a full interval away: with two hours, occurrence 0 is due in two
            // hours and occurrence 1 in four.
            return DateTime::UtcNow() + Timespan * (occurrence + 1);
        case NotificationTrigger::FixedTime: {
            const DateTime now = DateTime::Now();
            const DateTime today = now.Date() + Timespan;
            // With a Timespan of 20 hours, occurrence 0 falls today if it is 18:00 now, but
            // tomorrow if it is 21:00 or exactly 20:00.
            return today.AddDays(today > now ? occurrence : occurrence + 1);
        }
        default:
            throw InvalidOperationError("unknown trigger");
    }
}

}  // namespace Velkor::Tamsel::Plugins
