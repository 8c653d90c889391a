#include "quillo/domain/config/notification_config.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

NotificationElementDailyGoalReset::NotificationElementDailyGoalReset(const BaseNotificationElement& element,
                                                                     std::string titleNeedToPlay,
                                                                     std::string bodyNeedToPlay, std::string titleReady,
                                                                     std::string bodyReady)
    : BaseNotificationElement(element),
      TitleNeedToPlay(NotBlank(std::move(titleNeedToPlay), "titleNeedToPlay")),
      BodyNeedToPlay(NotBlank(std::move(bodyNeedToPlay), "bodyNeedToPlay")),
      TitleReady(NotBlank(std::move(titleReady), "titleReady")),
      BodyReady(NotBlank(std::move(bodyReady), "bodyReady")) {}

}  // namespace Velkor::Quillo::Domain
