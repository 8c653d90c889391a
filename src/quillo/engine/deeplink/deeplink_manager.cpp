/*
 * Turns the type of an opened notification into the area of the game it leads to, and keeps both
 * until they are reset. A received notification passes through IntentOf into Intent_, which
 * Ready() weighs together with the scene flag. Nothing here navigates, so whoever acts on the
 * intent has to call ResetIntent, or the same destination stays set.
 */
#include "quillo/engine/deeplink/deeplink_manager.h"

#include "quillo/domain/notification/quillo_notification.h"

namespace Velkor::Quillo::Engine {
namespace {

DeepLinkNavigationIntent IntentOf(Domain::NotificationType type) {
    using enum Domain::NotificationType;
    switch (type) {
        case PartidaDesafio:
        case PartidaTurno:
        case PartidaCutucada:
        case PartidaExpirando:
        case PartidaFinalizada:
            return DeepLinkNavigationIntent::Partida;
        case LigaPerdeuPodio:
        case LigaPerdeuZonaPromocao:
            return DeepLinkNavigationIntent::Ranking;
        case ConviteResgatado:
        case AmigoFacebookComecou:
            return DeepLinkNavigationIntent::Profile;
        case DailyGoalResetReady:
        case DailyGoalResetNeedToPlay:
            return DeepLinkNavigationIntent::EventsHall;
        case FinalLadder1D:
        case FinalLadder4H:
        case CooldownLadder:
            return DeepLinkNavigationIntent::Ladder;
        case MarathonJogadaGratuita:
        case FinalMarathon1H:
        case MarathonPremioResgate:
            return DeepLinkNavigationIntent::Marathon;
        // Types without a case lead to Home, so an opened notification never yields Unknown, which
        // Ready() takes as nowhere to go.
        default:
            return DeepLinkNavigationIntent::Home;
    }
}

}  // namespace

void DeeplinkManager::ResetIntent() {
    Intent_ = DeepLinkNavigationIntent::Unknown;
    Notification_ = nullptr;
}

void DeeplinkManager::OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification) {
    if (!notification) return;
    Notification_ = notification;
    // An unopened one leaves an earlier intent standing.
    if (notification->NotificationOpened) Intent_ = IntentOf(notification->Type);
}

}  // namespace Velkor::Quillo::Engine
