/*
 * Feeds notifications to the banner through OnReceived and reads back the text in view as
 * simulated seconds pass. The scene data last given to SceneWillAppear decides whether banners may
 * show: data with the INotificationEnabledSceneData marker admits them, other data pushes out the
 * current one and holds the rest in the queue. The settings and the list of matches just played
 * also decide what gets through. In-memory stubs stand in for the match and image services, so no
 * test waits on a network.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/domain/partida/partida_identificavel.h"
#include "quillo/domain/settings/settings.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/engine/i_notification_enabled_scene_data.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "support/view/widget_fixture.h"
#include "tamsel/engine/scene/scene_data.h"

namespace Velkor::Quillo::Engine {
namespace {

using Domain::NotificationType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Only the matches just played matter to the banner.
struct Matches : Service::IPartidaService {
    // Returned by reference, so when the banner removes an id the change shows in this list, where
    // a test checks it.
    std::vector<Guid>& PartidasTerminadas() override { return Terminadas; }
    int PartidasPendentes() const override { return 0; }
    void GetResumos() override {}
    Task<ServiceResponse<std::vector<Ref<Domain::PartidaResumo>>>> UpdateResumos() override { return {}; }
    Task<ServiceResponse<std::vector<Ref<Domain::Desafio>>>> GetDesafios() override { return {}; }
    Task<ServiceResponse<std::vector<Ref<Domain::PlayerResumo>>>> GetOpponentList(
        Ref<Tamsel::Pellum::ILanguage>) override {
        return {};
    }
    Task<ServiceResponse<Ref<Domain::SugestaoPartida>>> GetSuggestionList(
        std::vector<Ref<Domain::IDisplayPlayer>>) override {
        return {};
    }
    Task<> Cutucar(Ref<Domain::PartidaResumo>) override { return {}; }
    Task<ServiceResponse<std::vector<Ref<Domain::Hint>>>> RevelaRespostas(Ref<Domain::Partida>) override { return {}; }
    Task<> AgendarPartidasComBots() override { return {}; }
    Task<ServiceResponse<>> DesagendarPartidasComBots() override { return {}; }
    void AddPartidaTerminada(const Ref<Domain::Partida>&) override {}

    std::vector<Guid> Terminadas;
};

struct Avatars : Service::IImageFetcherService {
    using Response = ServiceResponse<Ref<Sprite>>;
    Task<Response> FetchLadderThumb(std::string) override { return {}; }
    Task<Response> FetchLadderFull(std::string) override { return {}; }
    Task<Response> FetchFlag(std::string) override { return {}; }
    // Answers at once with a known sprite, so a match notice has its picture without any waiting.
    Task<Response> FetchPlayerAvatar(std::string) override {
        return TaskFromResult(Response{true, ServiceResponseStatus::Ok, "", nullptr, Sprite::Load("avatar_2")});
    }
    bool HasInternet() const override { return true; }
};

struct GameplayData : Tamsel::Engine::ISceneData {
    std::string SceneName() const override { return "Round"; }
};
// Differs from GameplayData only by the marker interface and keeps its scene name, so the marker
// alone is what admits banners.
struct HomeData : GameplayData, INotificationEnabledSceneData {};

class BannerNotificationTest : public WidgetFixture {
protected:
    BannerNotificationTest() {
        Banner->Setup(Partidas, Fetcher, true, Sounds);
        // Each test starts on a screen that admits banners; a test that needs another kind
        // announces it itself.
        Banner->SceneWillAppear(New<HomeData>());
    }

    static Ref<Domain::IBaseQuilloNotification> Notice(NotificationType type, const std::string& body) {
        const auto notice = New<Domain::QuilloNotification>();
        notice->Type = type;
        notice->Body = body;
        return notice;
    }
    static Ref<Domain::IBaseQuilloNotification> MatchNotice(NotificationType type, const std::string& body,
                                                            Guid match) {
        const auto notice = New<Domain::PartidaNotification>();
        notice->Type = type;
        notice->Body = body;
        notice->Partida = New<Domain::PartidaIdentificavel>();
        notice->Partida->Id = match;
        return notice;
    }
    /// The text of the banner while it is in view, in full or in part.
    std::string Shown() const {
        // The panel counts as out of view once its y reaches its own height. With a height of 120,
        // y 120 gives an empty string, while y 119 still gives the text although only a sliver
        // shows.
        const Handle<RectTransform> panel = Banner->FindChild("Pannel")->GetTransform();
        return panel->AnchoredPosition().y < panel->Height() ? TextOf(Banner, "NotificationText") : "";
    }
    /// What shows in each of the next few seconds.
    std::vector<std::string> Watch(int seconds) {
        std::vector<std::string> seen;
        for (int second = 0; second < seconds; ++second) {
            Advance(1);
            // Empty samples are skipped and a text equal to the last one recorded is not added
            // again, so the samples A, A, empty, B, A give A, B, A. A banner shown twice in a row
            // with the same text would therefore appear once, which is why the tests give their
            // notices different texts.
            if (const std::string text = Shown(); !text.empty() && (seen.empty() || seen.back() != text))
                seen.push_back(text);
        }
        return seen;
    }

    const Ref<Matches> Partidas = New<Matches>();
    const Ref<Avatars> Fetcher = New<Avatars>();
    const Handle<BannerNotificationController> Banner =
        Show("{use: templates/managers/banner_notification}")->GetComponent<BannerNotificationController>();
};

TEST_F(BannerNotificationTest, BannersComeOneAtATimeInTheirOrderAndOnlyOfTheirKinds) {
    Banner->OnReceived(Notice(NotificationType::ReportPalavraAceito, "Your report was accepted"));
    Banner->OnReceived(Notice(NotificationType::VidasRestauradas, "Your lives are back"));
    Banner->OnReceived(Notice(NotificationType::LigaPerdeuPodio, "You lost the podium"));
    // The notice about lives is missing because its kind does not become a banner. Twelve seconds
    // leave room for both of the others to come and go in turn.
    EXPECT_THAT(Watch(12), ElementsAre("Your report was accepted", "You lost the podium"));
    EXPECT_FALSE(Shows(Banner, "ProfilePicture"));
    EXPECT_TRUE(Shows(Banner, "ReportIcon"));
}

TEST_F(BannerNotificationTest, AGameplayScreenForcesTheBannerOutAndKeepsTheRestForTheNextScreen) {
    Banner->OnReceived(Notice(NotificationType::ReportJogadorAceito, "First"));
    Banner->OnReceived(Notice(NotificationType::ReportPalavraRecusado, "Second"));
    Advance(1);
    Banner->SceneWillAppear(New<GameplayData>());
    // The banner gets 0.7 seconds to slide out; its normal stay on screen is cut short by the
    // scene change.
    Advance(0.7);
    EXPECT_EQ(Shown(), "");
    // A notice that arrives during gameplay joins the queue behind the one already waiting, so the
    // next screen shows Second before Third. First had its turn and does not return.
    Banner->OnReceived(Notice(NotificationType::LigaPerdeuZonaPromocao, "Third"));
    EXPECT_THAT(Watch(5), IsEmpty());

    Banner->SceneWillAppear(New<HomeData>());
    EXPECT_THAT(Watch(12), ElementsAre("Second", "Third"));
}

TEST_F(BannerNotificationTest, SwitchingBannersOffDropsTheQueueAndIgnoresWhatComesUntilTheyAreOnAgain) {
    Banner->OnReceived(Notice(NotificationType::ReportJogadorAceito, "First"));
    Banner->OnReceived(Notice(NotificationType::ReportPalavraAceito, "Second"));
    Advance(1);
    // Building the settings is enough to reach the banner, as the object is never handed over. It
    // differs from the one built further down only in the fourth flag, so that flag is the switch
    // for banners.
    const Domain::Settings off(true, true, true, false);
    Banner->OnReceived(Notice(NotificationType::ReportPalavraRecusado, "Ignored"));
    Advance(0.7);
    EXPECT_EQ(Shown(), "");

    const Domain::Settings on(true, true, true, true);
    // Neither Second, which was queued before the switch, nor Ignored, which came after it, may
    // turn up now.
    EXPECT_THAT(Watch(6), IsEmpty());
    Banner->OnReceived(Notice(NotificationType::LigaPerdeuPodio, "Back"));
    EXPECT_THAT(Watch(2), ElementsAre("Back"));
}

TEST_F(BannerNotificationTest, TheFirstNoticeOfAMatchJustPlayedIsDroppedAndATapOnlyDismisses) {
    const Guid played = Guid::NewGuid();
    // One notice uses up the id, so the list is empty afterwards and the next notice about the
    // same match gets through.
    Partidas->Terminadas = {played};
    Banner->OnReceived(MatchNotice(NotificationType::PartidaTurno, "Mia has played", played));
    EXPECT_THAT(Watch(2), IsEmpty());
    EXPECT_THAT(Partidas->Terminadas, IsEmpty());

    Banner->OnReceived(MatchNotice(NotificationType::PartidaFinalizada, "Mia has played", played));
    Advance(1);
    EXPECT_EQ(Shown(), "Mia has played");
    EXPECT_TRUE(Shows(Banner, "ProfilePicture"));
    EXPECT_FALSE(Shows(Banner, "ReportIcon"));
    // Discards what was heard up to this point, so that the comparison below sees only the sound
    // of the tap.
    TakeHeard();
    Tap(Banner->FindChild("Banner"));
    EXPECT_THAT(TakeHeard(), ElementsAre("NavegacaoCliqueBotao"));
    Advance(0.7);
    EXPECT_EQ(Shown(), "");
}

TEST_F(BannerNotificationTest, ALaterOffsetReplacesAnEarlierOne) {
    const Handle<RectTransform> parent = Banner->FindChild("BannerParent")->GetTransform();
    const float rest = parent->AnchoredPosition().y;
    // Offsets are measured from the resting place and do not add up: after 100 and then 40 the
    // parent stands 40 below rest, not 140. Removing twice must likewise leave it at rest rather
    // than move it above.
    Banner->ApplyOffset(100);
    Banner->ApplyOffset(40);
    EXPECT_FLOAT_EQ(parent->AnchoredPosition().y, rest - 40);
    Banner->RemoveOffset();
    Banner->RemoveOffset();
    EXPECT_FLOAT_EQ(parent->AnchoredPosition().y, rest);
}

}  // namespace
}  // namespace Velkor::Quillo::Engine
