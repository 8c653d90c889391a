#include "quillo/service/model/notification/notification_payload.h"

#include "base/field_table.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/partida/partida_identificavel.h"
#include "quillo/domain/player/player_identificavel.h"
#include "tamsel/jalvo/jalvo_converter.h"

namespace Velkor::Quillo::Service::Model::Response {

namespace {

using Domain::NotificationSource;
using Domain::NotificationType;

// A number that the enum does not define becomes Unknown, and the number itself is not kept.
// ReadNotification has no case for Unknown, so such a notification is still read as a plain one,
// with its title and body.
NotificationType KindOf(int number) {
    const auto kind = static_cast<NotificationType>(number);
    return IsDefined(kind) ? kind : NotificationType::Unknown;
}

// Creates the domain type asked for and fills only the common members, so callers must set the
// specific ones afterwards. The domain type needs a default constructor and these members.
template <class Notification>
Ref<Notification> Make(const BaseQuilloNotificationElement& element, NotificationSource source, bool opened) {
    const auto notification = New<Notification>();
    notification->Type = KindOf(element.Type);
    notification->Title = element.Title;
    notification->Body = element.Body;
    notification->Source = source;
    notification->NotificationOpened = opened;
    return notification;
}

}  // namespace

FIELD_TABLE(BaseQuilloNotificationElement, (), Title, Body, Type);
FIELD_TABLE(QuilloNotificationElement, (BaseQuilloNotificationElement));
FIELD_TABLE(PartidaNotificationElement, (BaseQuilloNotificationElement), Partida, Language, AvatarUrl);
FIELD_TABLE(PlayerNotificationElement, (BaseQuilloNotificationElement), Player, AvatarUrl);
FIELD_TABLE(LadderNotificationElement, (BaseQuilloNotificationElement), Ladder);
// Names the ladder element as its base, which brings in Ladder and, through that one, the common
// fields.
FIELD_TABLE(LadderAgendadaNotificationElement, (LadderNotificationElement), ImageUrl);

Ref<Domain::QuilloNotification> QuilloNotificationElement::ToDomain(NotificationSource source,
                                                                    bool notificationOpened) const {
    return Make<Domain::QuilloNotification>(*this, source, notificationOpened);
}

Ref<Domain::PartidaNotification> PartidaNotificationElement::ToDomain(
    NotificationSource source, bool notificationOpened, const Ref<ILanguageService>& languageService) const {
    const auto notification = Make<Domain::PartidaNotification>(*this, source, notificationOpened);
    // Only matches need the language service, to resolve the code in the data. The error for an
    // unknown language is not caught here or in ReadNotification, so it reaches whoever asked for
    // the notification to be read.
    notification->Partida = New<Domain::PartidaIdentificavel>(Partida, languageService->GetLanguageByCode(Language));
    notification->AvatarUrl = AvatarUrl;
    return notification;
}

Ref<Domain::PlayerNotification> PlayerNotificationElement::ToDomain(NotificationSource source,
                                                                    bool notificationOpened) const {
    const auto notification = Make<Domain::PlayerNotification>(*this, source, notificationOpened);
    notification->Player = New<Domain::PlayerIdentificavel>(Player);
    notification->AvatarUrl = AvatarUrl;
    return notification;
}

Ref<Domain::LadderNotification> LadderNotificationElement::ToDomain(NotificationSource source,
                                                                    bool notificationOpened) const {
    const auto notification = Make<Domain::LadderNotification>(*this, source, notificationOpened);
    // The data holds just the ladder's id, so the ladder is marked as not complete.
    notification->Ladder = New<Domain::LadderIdentificavel>(Ladder, /*completa=*/false);
    return notification;
}

Ref<Domain::LadderAgendadaNotification> LadderAgendadaNotificationElement::ToDomain(NotificationSource source,
                                                                                    bool notificationOpened) const {
    const auto notification = Make<Domain::LadderAgendadaNotification>(*this, source, notificationOpened);
    notification->Ladder = New<Domain::LadderIdentificavel>(Ladder, /*completa=*/false);
    notification->ImageUrl = ImageUrl;
    return notification;
}

Ref<Domain::BaseNotification> ReadNotification(const Tamsel::Jalvo::Json& data, NotificationSource source,
                                               bool notificationOpened, const Ref<ILanguageService>& languageService) {
    // Checked before the number is read below. Data without a Type gives null, whereas data with
    // an undefined number still gives a notification, so callers must handle both.
    if (!data.Contains("Type")) return nullptr;
    const Tamsel::Jalvo::JalvoConverter reader;
    // The number is used here only to choose the element; Make maps it again from the element that
    // was read, so kinds that share a case still keep their own Type in the result.
    switch (KindOf(data["Type"].AsInt())) {
        case NotificationType::PartidaDesafio:
        case NotificationType::PartidaTurno:
        case NotificationType::PartidaCutucada:
        case NotificationType::PartidaExpirando:
        case NotificationType::PartidaFinalizada:
            return reader.ToObject<PartidaNotificationElement>(data).ToDomain(source, notificationOpened,
                                                                              languageService);
        case NotificationType::ConviteResgatado:
        case NotificationType::AmigoFacebookComecou:
            return reader.ToObject<PlayerNotificationElement>(data).ToDomain(source, notificationOpened);
        case NotificationType::FinalLadder1D:
        case NotificationType::FinalLadder4H:
        case NotificationType::CooldownLadder:
            return reader.ToObject<LadderNotificationElement>(data).ToDomain(source, notificationOpened);
        case NotificationType::LadderAgendada:
            return reader.ToObject<LadderAgendadaNotificationElement>(data).ToDomain(source, notificationOpened);
        // Takes Unknown as well as any defined kind without a case above. A new kind that carries
        // more data needs its own case, or its extra members are dropped here.
        default:
            return reader.ToObject<QuilloNotificationElement>(data).ToDomain(source, notificationOpened);
    }
}

}  // namespace Velkor::Quillo::Service::Model::Response
