#pragma once

#include <string>

#include "base/ref.h"
#include "quillo/domain/notification/notification_type.h"

namespace Velkor::Quillo::Domain {

class LadderIdentificavel;
class PartidaIdentificavel;
class PlayerIdentificavel;

/// A notification that has reached the game. The derived classes say what it is about.
class BaseNotification : public virtual Object {
public:
    NotificationType Type = NotificationType::Unknown;
    std::string Title;
    std::string Body;
    bool NotificationOpened = false;  ///< The player opened the app through it.
    NotificationSource Source = NotificationSource::Unknown;

protected:
    BaseNotification() = default;
};
using IBaseQuilloNotification = BaseNotification;

/// A notification about nothing in particular.
class QuilloNotification : public BaseNotification {};
using IQuilloNotification = QuilloNotification;

/// A notification about a match.
class PartidaNotification : public BaseNotification {
public:
    Ref<PartidaIdentificavel> Partida;
    std::string AvatarUrl;  ///< The opponent's.
};
using IPartidaNotification = PartidaNotification;

/// A notification about another player.
class PlayerNotification : public BaseNotification {
public:
    Ref<PlayerIdentificavel> Player;
    std::string AvatarUrl;
};
using IPlayerNotification = PlayerNotification;

/// A notification about a ladder.
class LadderNotification : public BaseNotification {
public:
    Ref<LadderIdentificavel> Ladder;
};
using ILadderNotification = LadderNotification;

/// A scheduled ladder has opened. The player has no instance of it yet, so Ladder holds the id of the event.
class LadderAgendadaNotification : public LadderNotification {
public:
    std::string ImageUrl;
};
using ILadderAgendadaNotification = LadderAgendadaNotification;

}  // namespace Velkor::Quillo::Domain
