#include "tamsel/plugins/notification/notification_models.h"

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Tamsel::Plugins::Response {

FIELD_TABLE(NotificationChannel, (), Id, Name, Description);
FIELD_TABLE(BaseNotificationElement, (), Data, Enabled, Trigger, Identificador, Channel);
FIELD_TABLE(NotificationElement, (BaseNotificationElement), Title, Body);
FIELD_TABLE(NotificationBuilder, (NotificationElement), TimeSpan, Ocorrencias);
FIELD_TABLE(BaseNotificationConfig, (), Channels, Timebombs, FixedTime);

Ref<Plugins::NotificationChannel> NotificationChannel::ToDomain() const {
    return New<Plugins::NotificationChannel>(Id, Name, Description);
}

Ref<Plugins::BaseNotificationElement> BaseNotificationElement::ToDomain(const ChannelList& channels) const {
    // The domain element keeps just the channel's id, so this lookup is what ensures that the
    // channel is part of the configuration.
    const auto channel = Lists::Single(channels, [this](const auto& candidate) { return candidate->Id == Channel; });
    return New<Plugins::BaseNotificationElement>(Identificador, Enabled, channel, Jalvo::Json::ParseObject(Data),
                                                 Trigger);
}

Ref<Plugins::NotificationElement> NotificationElement::ToDomain(const ChannelList& channels) const {
    // A missing text is refused here, but a blank title gets through and fails only in Build.
    return New<Plugins::NotificationElement>(*BaseNotificationElement::ToDomain(channels), *NotNull(Title, "title"),
                                             *NotNull(Body, "body"));
}

// Each layer copies the one below under a new Id, and only the last survives. Converting the same
// configuration twice therefore gives builders with different Ids, so notifications scheduled from
// the first cannot be cancelled through the second.
Ref<Plugins::NotificationBuilder> NotificationBuilder::ToDomain(const ChannelList& channels) const {
    return New<Plugins::NotificationBuilder>(*NotificationElement::ToDomain(channels), TimeSpan, Ocorrencias);
}

Plugins::BaseNotificationConfig BaseNotificationConfig::ToDomain() const {
    const ChannelList channels = Lists::Select(*NotNull(Channels, "channels"), &NotificationChannel::ToDomain);
    const auto convert = [&](const Ref<NotificationBuilder>& builder) { return builder->ToDomain(channels); };
    return {channels, Lists::Select(*NotNull(Timebombs, "timebombs"), convert),
            Lists::Select(*NotNull(FixedTime, "fixedTime"), convert)};
}

}  // namespace Velkor::Tamsel::Plugins::Response
