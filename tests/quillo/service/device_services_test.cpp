/*
 * Tests the services through which the game reaches the device: the rating offer, the tracking
 * prompt, the mail to support and picture sharing. Each test starts a game, adds the service it
 * needs to the bench and then looks at what came out: tracked events, the URL handed to the mail
 * app, the phone's record or the file on disk.
 */
#include "base/strings.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/service/email/email_service.h"
#include "quillo/service/idfa/idfa_service.h"
#include "quillo/service/rate_app/rate_app_service.h"
#include "quillo/service/share/share_service.h"
#include "quillo/service/text/text_service.h"
#include "support/service/game_bench.h"
#include "tamsel/pellum/i_email_sender.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/plugins/att/att_service.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace testing;
using DeviceServicesTest = GameBench;

TEST_F(DeviceServicesTest, OffersARatingOnceForEachThresholdUntilThePlayerDeclines) {
    Start(1);
    // Clears the whole store before saving, so that the counter with these numbers is the only one
    // a service can load.
    const auto winsSoFar = [this](int wins, int offers) {
        const auto counter = New<Domain::RateAppCounter>();
        counter->RoundsWon = wins;
        counter->RateAppMostrado = offers;
        Bench.Utils.DatabaseManager->ClearData();
        const auto session = Bench.Utils.DatabaseManager->CreateSession();
        session->Save(counter);
        session->Complete();
    };
    // Builds a new service on each call, so its answer rests on what was stored and not on what an
    // earlier object remembers.
    const auto loaded = [this] {
        const auto service = Bench.Add<IRateAppService, RateAppService>();
        service->LoadData();
        return service;
    };
    Config()->GlobalConfig->RateApp->Rodadas = {5, 20};

    // The number of offers made so far picks the next threshold from {5, 20}. With none made, 5
    // wins suffice; with one made, 19 wins fall short of 20; with two made, no threshold is left,
    // even at 99 wins.
    for (const auto& [wins, offers, expected] :
         {std::tuple{4, 0, false}, {5, 0, true}, {19, 1, false}, {20, 1, true}, {99, 2, false}}) {
        winsSoFar(wins, offers);
        EXPECT_EQ(loaded()->CanShowRateAppModal(), expected) << wins;
        // Being told yes uses up the offer: the service has already stored it, so a newly loaded
        // one says no at the same number of wins.
        EXPECT_FALSE(loaded()->CanShowRateAppModal()) << wins;
    }
    EXPECT_THAT(Tracked(), ElementsAre("modal_review", "modal_review"));

    // These are the numbers that earned an offer in the second row above, so the refusal that
    // follows is due to the player's choice alone.
    winsSoFar(5, 0);
    loaded()->NaoMostrarDeNovo();
    EXPECT_FALSE(loaded()->CanShowRateAppModal());
}

TEST_F(DeviceServicesTest, ReportsTheAnswerToTheTrackingPrompt) {
    Start(1);
    Bench.Add<Tamsel::Plugins::IAttService, Tamsel::Plugins::AttService>();
    const auto idfa = Bench.Add<IIdfaService, IdfaService>();
    // The map is walked in the order of its keys, from authorized to unsupported, not as written
    // here, so no row may depend on the one above it. Only the answers that begin with shown
    // expect an event for the prompt being opened.
    const std::map<std::string, std::vector<std::string>> events{
        {"unsupported", {}},
        {"restricted", {}},
        {"unknown", {"idfa_userstatus_notdetermined"}},
        {"denied", {"idfa_userstatus_denied"}},
        {"authorized", {"idfa_userstatus_authorized"}},
        {"shown-authorized", {"open_modalnativa_idfa", "allow_modalnativa_idfa"}},
        {"shown-denied", {"open_modalnativa_idfa", "nottotrack_modalnativa_idfa"}}};
    for (const auto& [answer, expected] : events) {
        Phone->SetSwitch("tracking", answer);
        Data(idfa->ShowIfNecessary());
        // Each row lists its own events only, which works because Tracked does not return those of
        // earlier passes again.
        EXPECT_EQ(Tracked(), expected) << answer;
    }
}

// Takes the place of the phone's mail app and keeps the last URL it was asked to open.
struct MailApp : Tamsel::Pellum::IExternalUrlHandler {
    void OpenUrl(const std::string& url) override { Opened = url; }

    std::string Opened;
};

TEST_F(DeviceServicesTest, NothingInTheMailToSupportCanAddAFieldOrCutTheBody) {
    Start(1);
    const auto texts = Bench.Add<ITextService, TextService>();
    Data(texts->LoadStrings());
    const auto mailApp = New<MailApp>();
    const auto settings = New<SupportSettings>();
    settings->EmailAddress = "help@quillo.example";
    Bench.Utils.EmailSender->SetExternalUrlHandler(mailApp);
    // Left unescaped in a mailto link, the & would begin a new field and the # would end the body.
    // The line break checks that line endings are unified as well.
    Get<Tamsel::Pellum::ILocaleService>()->Locale()->Country->Name = "A&cc=b#c\nd";

    Bench.Add<IEmailService, EmailService>(settings)->SendContactUsEmail();

    // The pattern must match the whole URL, and its only raw & is the one between subject and
    // body. It is asserted before unescaping, which would bring the country's own & and # back.
    ASSERT_THAT(mailApp->Opened, MatchesRegex("mailto:help@quillo.example\\?subject=[^&#]+&body=[^&#]+"));
    EXPECT_THAT(Strings::UnescapeUri(mailApp->Opened),
                AllOf(HasSubstr("\r\nPlayerID: " + Player()->Id.ToString() + "\r\n"),
                      HasSubstr("\r\nCountry: A&cc=b#c\r\nd\r\n"),
                      HasSubstr("\r\nFacebook Connected:False\r\nFacebook Id:\r\n"), Not(HasSubstr("Apple")),
                      EndsWith("\r\n\r\nQuillo\r\n")));
}

TEST_F(DeviceServicesTest, SharesTheLatestPictureOfAName) {
    Start(1);
    const auto share = Bench.Add<IShareService, ShareService>();
    EXPECT_FALSE(share->FileExists("Share.png"));
    share->CreateImage("first picture", "Share.png");
    // The second text is shorter than the first, so any bytes left over from the first picture
    // would show in the comparison below.
    share->CreateImage("second", "Share.png");
    share->ShareFile(share->GetFilePath("Share.png"));

    EXPECT_EQ(Files::Read(share->GetFilePath("Share.png")), "second");
    EXPECT_EQ(Phone->Record().Count("share", {"/quillo/Share.png"}), 1);
    // A name that climbs out of the share folder is refused with an exception.
    EXPECT_THROW(share->CreateImage("", "../Share.png"), ArgumentError);
}

}  // namespace
}  // namespace Velkor::Quillo::Service
