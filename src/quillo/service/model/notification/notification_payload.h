#pragma once

#include <string>

#include "base/guid.h"
#include "base/reflected.h"
#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/service/language/i_language_service.h"
#include "tamsel/jalvo/json.h"

namespace Velkor::Quillo::Service::Model::Response {

/// What the data of every pushed or scheduled notification holds. Unlike in an answer, any member may be missing.
struct BaseQuilloNotificationElement {
    REFLECTED(BaseQuilloNotificationElement);

    std::string Title;
    std::string Body;
    int Type = 0;  ///< A NotificationType, possibly of a later version.
};

/// The data of a notification about nothing in particular.
struct QuilloNotificationElement : BaseQuilloNotificationElement {
    REFLECTED(QuilloNotificationElement);
    Ref<Domain::QuilloNotification> ToDomain(Domain::NotificationSource source, bool notificationOpened) const;
};

/// The data of a notification about a match.
struct PartidaNotificationElement : BaseQuilloNotificationElement {
    REFLECTED(PartidaNotificationElement);
    /// Throws ArgumentNullError for a language that the game does not know.
    Ref<Domain::PartidaNotification> ToDomain(Domain::NotificationSource source, bool notificationOpened,
                                              const Ref<ILanguageService>& languageService) const;

    Guid Partida;
    std::string Language;
    std::string AvatarUrl;
};

/// The data of a notification about another player.
struct PlayerNotificationElement : BaseQuilloNotificationElement {
    REFLECTED(PlayerNotificationElement);
    Ref<Domain::PlayerNotification> ToDomain(Domain::NotificationSource source, bool notificationOpened) const;

    Guid Player;
    std::string AvatarUrl;
};

/// The data of a notification about the player's instance of a ladder.
struct LadderNotificationElement : BaseQuilloNotificationElement {
    REFLECTED(LadderNotificationElement);
    Ref<Domain::LadderNotification> ToDomain(Domain::NotificationSource source, bool notificationOpened) const;

    Guid Ladder;
};

/// The data of a notification about a scheduled ladder.
struct LadderAgendadaNotificationElement : LadderNotificationElement {
    REFLECTED(LadderAgendadaNotificationElement);
    Ref<Domain::LadderAgendadaNotification> ToDomain(Domain::NotificationSource source, bool notificationOpened) const;

    std::string ImageUrl;
};

/// Reads a notification's data as the element that its kind calls for; null when it names no kind.
Ref<Domain::BaseNotification> ReadNotification(const Tamsel::Jalvo::Json& data, Domain::NotificationSource source,
                                               bool notificationOpened, const Ref<ILanguageService>& languageService);

}  // namespace Velkor::Quillo::Service::Model::Response
