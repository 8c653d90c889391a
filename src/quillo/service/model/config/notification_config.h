/*
 * Declares the notification settings on top of the notification plugin's base models, which are
 * brought into this namespace by the using lines. Each element converts with the channel list
 * supplied by the enclosing configuration, so an element cannot be converted on its own without
 * one.
 */
#pragma once

#include <string>

#include "quillo/domain/config/notification_config.h"
#include "quillo/service/model/conversion.h"
#include "tamsel/plugins/notification/notification_models.h"

namespace Velkor::Quillo::Service::Model::Response {

using Tamsel::Plugins::Response::BaseNotificationConfig;
using Tamsel::Plugins::Response::BaseNotificationElement;
using Tamsel::Plugins::Response::ChannelList;
using Tamsel::Plugins::Response::NotificationElement;

// Carries two pairs of title and body, one for each state of the daily goal, in addition to the
// base element's fields.
struct NotificationDailyGoalReset : BaseNotificationElement {
    REFLECTED(NotificationDailyGoalReset);
    Ref<Domain::NotificationElementDailyGoalReset> ToDomain(const ChannelList& notificationChannels) const;

    std::string TitleNeedToPlay;
    std::string BodyNeedToPlay;
    std::string TitleReady;
    std::string BodyReady;
};

struct NotificationLadderAgendada : BaseNotificationElement {
    REFLECTED(NotificationLadderAgendada);
    // Adds no fields, but gives the element its own domain type, which the base conversion would
    // not return.
    Ref<Domain::NotificationElementLadderAgendada> ToDomain(const ChannelList& notificationChannels) const;
};

struct NotificationConfig : BaseNotificationConfig {
    REFLECTED(NotificationConfig);
    Ref<Domain::NotificationConfig> ToDomain() const;

    // The conversion reads through this and the nine references below, so all of them must be set.
    Ref<NotificationDailyGoalReset> DailyGoalReset;
    Ref<NotificationElement> VidasRestauradas;
    Ref<NotificationElement> FinalLadder1D;
    Ref<NotificationElement> FinalLadder4H;
    Ref<NotificationElement> FinalLiga;
    Ref<NotificationElement> LadderCooldownEncerrado;
    Ref<NotificationLadderAgendada> LadderAgendada;
    Ref<NotificationElement> MarathonJogadaGratuita;
    Ref<NotificationElement> FinalMarathon1H;
    Ref<NotificationElement> MarathonPremioResgate;
};

}  // namespace Velkor::Quillo::Service::Model::Response
