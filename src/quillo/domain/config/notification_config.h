#pragma once

#include <string>

#include "tamsel/plugins/notification/notification_element.h"

namespace Velkor::Quillo::Domain {

/// The reminder of the daily goal, whose texts depend on whether its prize is ready.
class NotificationElementDailyGoalReset : public Tamsel::Plugins::BaseNotificationElement {
public:
    NotificationElementDailyGoalReset(const BaseNotificationElement& element, std::string titleNeedToPlay,
                                      std::string bodyNeedToPlay, std::string titleReady, std::string bodyReady);

    std::string TitleNeedToPlay;
    std::string BodyNeedToPlay;
    std::string TitleReady;
    std::string BodyReady;
};

/// The reminder of a scheduled ladder, which brings its own texts.
class NotificationElementLadderAgendada : public Tamsel::Plugins::BaseNotificationElement {
public:
    explicit NotificationElementLadderAgendada(const BaseNotificationElement& element)
        : BaseNotificationElement(element) {}
};

/// The server's schedules, and an element for each notification that the game schedules by itself.
class NotificationConfig : public Tamsel::Plugins::BaseNotificationConfig {
public:
    using Element = Ref<Tamsel::Plugins::NotificationElement>;

    /// Refuses a missing element.
    NotificationConfig(BaseNotificationConfig schedules, Ref<NotificationElementDailyGoalReset> dailyGoalReset,
                       Element vidasRestauradas, Element finalLadder1D, Element finalLadder4H, Element finalLiga,
                       Element ladderCooldownEncerrado, Ref<NotificationElementLadderAgendada> laddersAgendada,
                       Element marathonJogadaGratuita, Element finalMarathon1H, Element marathonPremioResgate);

    Ref<NotificationElementDailyGoalReset> DailyGoalReset;
    Ref<Tamsel::Plugins::NotificationElement> VidasRestauradas;
    Ref<Tamsel::Plugins::NotificationElement> FinalLadder1D;
    Ref<Tamsel::Plugins::NotificationElement> FinalLadder4H;
    Ref<Tamsel::Plugins::NotificationElement> FinalLiga;
    Ref<Tamsel::Plugins::NotificationElement> LadderCooldownEncerrado;
    Ref<NotificationElementLadderAgendada> LadderAgendada;
    Ref<Tamsel::Plugins::NotificationElement> MarathonJogadaGratuita;
    Ref<Tamsel::Plugins::NotificationElement> FinalMarathon1H;
    Ref<Tamsel::Plugins::NotificationElement> MarathonPremioResgate;
};

using INotificationElementDailyGoalReset = NotificationElementDailyGoalReset;
using INotificationElementLadderAgendada = NotificationElementLadderAgendada;
using INotificationConfig = NotificationConfig;

}  // namespace Velkor::Quillo::Domain
