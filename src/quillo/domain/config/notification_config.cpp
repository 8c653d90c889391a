/*
 * Builds the notification settings and checks them on the way: texts must not be blank and
 * elements must not be missing. The checks sit in the initializer lists, so an object that exists
 * has passed them. The fields are public, however, and nothing checks a later assignment.
 */
#include "quillo/domain/config/notification_config.h"

#include "base/errors.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

// The part common to all notifications is copied from an element built beforehand, and the two
// pairs of texts are added to it. The strings are moved out of the parameters, so code added to
// the body must read the fields instead.
NotificationElementDailyGoalReset::NotificationElementDailyGoalReset(const BaseNotificationElement& element,
                                                                     std::string titleNeedToPlay,
                                                                     std::string bodyNeedToPlay, std::string titleReady,
                                                                     std::string bodyReady)
    : BaseNotificationElement(element),
      TitleNeedToPlay(NotBlank(std::move(titleNeedToPlay), "titleNeedToPlay")),
      BodyNeedToPlay(NotBlank(std::move(bodyNeedToPlay), "bodyNeedToPlay")),
      TitleReady(NotBlank(std::move(titleReady), "titleReady")),
      BodyReady(NotBlank(std::move(bodyReady), "bodyReady")) {}

// Eight parameters share the type Element, so the compiler can't tell when a caller swaps two of
// them; compare the argument order with this list when changing either. Fields are initialized in
// the order of their declaration: with finalLiga and finalMarathon1H both missing, finalLiga is
// the one reported.
NotificationConfig::NotificationConfig(BaseNotificationConfig schedules,
                                       Ref<NotificationElementDailyGoalReset> dailyGoalReset, Element vidasRestauradas,
                                       Element finalLadder1D, Element finalLadder4H, Element finalLiga,
                                       Element ladderCooldownEncerrado,
                                       Ref<NotificationElementLadderAgendada> laddersAgendada,
                                       Element marathonJogadaGratuita, Element finalMarathon1H,
                                       Element marathonPremioResgate)
    : BaseNotificationConfig(std::move(schedules)),
      DailyGoalReset(NotNull(std::move(dailyGoalReset), "dailyGoalReset")),
      VidasRestauradas(NotNull(std::move(vidasRestauradas), "vidasRestauradas")),
      FinalLadder1D(NotNull(std::move(finalLadder1D), "finalLadder1D")),
      FinalLadder4H(NotNull(std::move(finalLadder4H), "finalLadder4H")),
      FinalLiga(NotNull(std::move(finalLiga), "finalLiga")),
      LadderCooldownEncerrado(NotNull(std::move(ladderCooldownEncerrado), "ladderCooldownEncerrado")),
      LadderAgendada(NotNull(std::move(laddersAgendada), "laddersAgendada")),
      MarathonJogadaGratuita(NotNull(std::move(marathonJogadaGratuita), "marathonJogadaGratuita")),
      FinalMarathon1H(NotNull(std::move(finalMarathon1H), "finalMarathon1H")),
      MarathonPremioResgate(NotNull(std::move(marathonPremioResgate), "marathonPremioResgate")) {}

}  // namespace Velkor::Quillo::Domain
