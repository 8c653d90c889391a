/*
 * Converts the notification settings to the domain. The base configuration is converted first,
 * because it yields the channel list that each notification needs for its own conversion. The two
 * specialised elements reuse the base element's conversion and wrap its result in their own domain
 * types.
 */
#include "quillo/service/model/config/notification_config.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(NotificationDailyGoalReset, (BaseNotificationElement), TitleNeedToPlay, BodyNeedToPlay, TitleReady,
            BodyReady);
FIELD_TABLE(NotificationLadderAgendada, (BaseNotificationElement));
FIELD_TABLE(NotificationConfig, (BaseNotificationConfig), DailyGoalReset, VidasRestauradas, FinalLadder1D,
            FinalLadder4H, FinalLiga, LadderCooldownEncerrado, LadderAgendada, MarathonJogadaGratuita, FinalMarathon1H,
            MarathonPremioResgate);

Ref<Domain::NotificationElementDailyGoalReset> NotificationDailyGoalReset::ToDomain(
    const ChannelList& notificationChannels) const {
    // The base call must stay qualified, since the unqualified name would find this same function
    // and recurse. Its result becomes the base part of the new object, followed by the four texts.
    return New<Domain::NotificationElementDailyGoalReset>(*BaseNotificationElement::ToDomain(notificationChannels),
                                                          TitleNeedToPlay, BodyNeedToPlay, TitleReady, BodyReady);
}

Ref<Domain::NotificationElementLadderAgendada> NotificationLadderAgendada::ToDomain(
    const ChannelList& notificationChannels) const {
    return New<Domain::NotificationElementLadderAgendada>(*BaseNotificationElement::ToDomain(notificationChannels));
}

Ref<Domain::NotificationConfig> NotificationConfig::ToDomain() const {
    auto schedules = BaseNotificationConfig::ToDomain();
    // Taken out before schedules is moved. The order of the arguments below is not fixed, so
    // reading schedules.Channels there could find it already emptied.
    const ChannelList channels = schedules.Channels;
    return New<Domain::NotificationConfig>(
        std::move(schedules), DailyGoalReset->ToDomain(channels), VidasRestauradas->ToDomain(channels),
        FinalLadder1D->ToDomain(channels), FinalLadder4H->ToDomain(channels), FinalLiga->ToDomain(channels),
        LadderCooldownEncerrado->ToDomain(channels), LadderAgendada->ToDomain(channels),
        MarathonJogadaGratuita->ToDomain(channels), FinalMarathon1H->ToDomain(channels),
        MarathonPremioResgate->ToDomain(channels));
}

}  // namespace Velkor::Quillo::Service::Model::Response
