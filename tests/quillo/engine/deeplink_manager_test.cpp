/*
 * Checks where an opened notification leads and when that lead may be followed. DeeplinkManager
 * turns the notification's type into an intent and keeps it until ResetIntent, while
 * OnSceneChanged tells it whether a game is on. Ready needs both a pending intent and a current
 * screen outside gameplay, so the order in which the two arrive does not matter.
 */
#include <gtest/gtest.h>

#include <map>

#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/engine/deeplink/deeplink_manager.h"

namespace Velkor::Quillo::Engine {
namespace {

using Domain::NotificationType;
using Intent = DeepLinkNavigationIntent;

Ref<Domain::IBaseQuilloNotification> Notice(NotificationType type, bool opened = true) {
    const auto notice = New<Domain::QuilloNotification>();
    notice->Type = type;
    notice->NotificationOpened = opened;
    return notice;
}

TEST(DeeplinkManagerTest, EveryKindOfNotificationLeadsWhereItBelongs) {
    using enum NotificationType;
    const std::map<NotificationType, Intent> leads{
        {PartidaDesafio, Intent::Partida},
        {PartidaTurno, Intent::Partida},
        {PartidaCutucada, Intent::Partida},
        {PartidaExpirando, Intent::Partida},
        {PartidaFinalizada, Intent::Partida},
        {ReportJogadorAceito, Intent::Home},
        {ReportPalavraAceito, Intent::Home},
        {ReportPalavraRecusado, Intent::Home},
        {LigaPerdeuPodio, Intent::Ranking},
        {LigaPerdeuZonaPromocao, Intent::Ranking},
        {ConviteResgatado, Intent::Profile},
        {AmigoFacebookComecou, Intent::Profile},
        {DailyGoalResetReady, Intent::EventsHall},
        {DailyGoalResetNeedToPlay, Intent::EventsHall},
        {VidasRestauradas, Intent::Home},
        {FinalLadder1D, Intent::Ladder},
        {FinalLadder4H, Intent::Ladder},
        {LadderAgendada, Intent::Home},
        {FinalLiga, Intent::Home},
        {CooldownLadder, Intent::Ladder},
        {MarathonJogadaGratuita, Intent::Marathon},
        {FinalMarathon1H, Intent::Marathon},
        {MarathonPremioResgate, Intent::Marathon},
        {Unknown, Intent::Home},
        {Timebomb, Intent::Home},
        {FixedTime, Intent::Home},
    };
    // Walks the enumeration rather than the table, so a new type without a row makes at() throw
    // and fails the test. Each type gets a fresh manager, because an intent left by the previous
    // type could otherwise hide a missing one.
    for (const NotificationType type : EnumValues<NotificationType>()) {
        DeeplinkManager manager;
        manager.OnNotificationReceived(Notice(type));
        EXPECT_EQ(manager.Intent(), leads.at(type)) << EnumName(type);
    }
}

TEST(DeeplinkManagerTest, OnlyAnOpenedNotificationLeadsAndOnlyOutsideAGame) {
    DeeplinkManager manager;
    manager.OnNotificationReceived(Notice(NotificationType::CooldownLadder));
    // The intent is already known here, but with no scene reported yet there is nowhere to
    // navigate from.
    EXPECT_FALSE(manager.Ready()) << "before any screen";
    manager.OnSceneChanged(/*isGameplayScene=*/false);
    EXPECT_TRUE(manager.Ready());

    const auto unopened = Notice(NotificationType::FinalMarathon1H, /*opened=*/false);
    manager.OnNotificationReceived(unopened);
    // Notification and intent part ways here: the unopened notice is stored as the latest, yet the
    // intent stays with the ladder notice before it.
    EXPECT_EQ(manager.Notification(), unopened);
    EXPECT_EQ(manager.Intent(), Intent::Ladder);

    // Gameplay only holds the intent back; it is ready again on the next screen outside a game.
    manager.OnSceneChanged(/*isGameplayScene=*/true);
    EXPECT_FALSE(manager.Ready());
    manager.OnSceneChanged(/*isGameplayScene=*/false);
    EXPECT_TRUE(manager.Ready()) << "reading the intent does not use it up";

    // The screen is still one outside gameplay, so Ready turns false purely because the intent is
    // gone.
    manager.ResetIntent();
    EXPECT_FALSE(manager.Ready());
    EXPECT_EQ(manager.Intent(), Intent::Unknown);
    EXPECT_FALSE(manager.Notification());
}

}  // namespace
}  // namespace Velkor::Quillo::Engine
