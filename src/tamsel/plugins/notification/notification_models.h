#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tamsel/plugins/notification/notification_element.h"
#include "tamsel/service/models.h"

namespace Velkor::Tamsel::Plugins::Response {

using ChannelList = std::vector<Ref<Plugins::NotificationChannel>>;

struct NotificationChannel : Service::IApiModel {
    REFLECTED(NotificationChannel);
    Ref<Plugins::NotificationChannel> ToDomain() const;

    std::string Id;
    std::string Name;
    std::string Description;
};

struct BaseNotificationElement : Service::IApiModel {
    REFLECTED(BaseNotificationElement);
    /// Exactly one of the channels must have the id that the element names.
    Ref<Plugins::BaseNotificationElement> ToDomain(const ChannelList& channels) const;

    /// A JSON object, as text.
    std::string Data;
    bool Enabled = false;
    // Starts as Unknown, which the domain constructor refuses, so an element sent without a
    // trigger fails to convert.
    NotificationTrigger Trigger{};
    std::string Identificador;
    std::string Channel;
};

struct NotificationElement : BaseNotificationElement {
    REFLECTED(NotificationElement);
    Ref<Plugins::NotificationElement> ToDomain(const ChannelList& channels) const;

    // Optional, so that a missing text can be told apart from an empty one.
    std::optional<std::string> Title;
    std::optional<std::string> Body;
};

struct NotificationBuilder : NotificationElement {
    REFLECTED(NotificationBuilder);
    Ref<Plugins::NotificationBuilder> ToDomain(const ChannelList& channels) const;

    // The type is qualified because the member takes over the name TimeSpan inside this struct. A
    // negative value fails on conversion.
    Velkor::TimeSpan TimeSpan;
    // The default of 0 is refused on conversion, so the server has to send at least 1.
    int Ocorrencias = 0;
};

struct BaseNotificationConfig : Service::IApiModel {
    REFLECTED(BaseNotificationConfig);
    Plugins::BaseNotificationConfig ToDomain() const;

    // An empty list is valid, whereas a missing one makes the conversion fail.
    std::optional<std::vector<Ref<NotificationChannel>>> Channels;
    std::optional<std::vector<Ref<NotificationBuilder>>> Timebombs;
    std::optional<std::vector<Ref<NotificationBuilder>>> FixedTime;
};

}  // namespace Velkor::Tamsel::Plugins::Response
