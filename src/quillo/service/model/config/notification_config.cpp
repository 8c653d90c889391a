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
    return New<Domain::NotificationElementDailyGoalReset>(*BaseNotificationElement::ToDomain(notificationChannels),
                                                          TitleNeedToPlay, BodyNeedToPlay, TitleReady, BodyReady);
}

Ref<Domain::NotificationElementLadderAgendada> NotificationLadderAgendada::ToDomain(
    const ChannelList& notificationChannels) const {
    return New<Domain::NotificationElementLadderAgendada>(*BaseNotificationElement::ToDomain(notificationChannels));
}

Ref<Domain::NotificationConfig> NotificationConfig::ToDomain() const {
    auto config = New<Domain::NotificationConfig>(BaseNotificationConfig::ToDomain());
    const ChannelList& channels = config->Channels;
    config->DailyGoalReset = DailyGoalReset->ToDomain(channels);
    config->VidasRestauradas = VidasRestauradas->ToDomain(channels);
    config->FinalLadder1D = FinalLadder1D->ToDomain(channels);
    config->FinalLadder4H = FinalLadder4H->ToDomain(channels);
    config->FinalLiga = FinalLiga->ToDomain(channels);
    config->LadderCooldownEncerrado = LadderCooldownEncerrado->ToDomain(channels);
    config->LadderAgendada = LadderAgendada->ToDomain(channels);
    config->MarathonJogadaGratuita = MarathonJogadaGratuita->ToDomain(channels);
    config->FinalMarathon1H = FinalMarathon1H->ToDomain(channels);
    config->MarathonPremioResgate = MarathonPremioResgate->ToDomain(channels);
    return config;
}

}  // namespace Velkor::Quillo::Service::Model::Response
