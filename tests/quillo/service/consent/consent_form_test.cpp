/*
 * Drives the consent form service with a test phone and server whose behaviour is set through
 * switches. Start brings up the account, waits for the server's consent answer and only then
 * creates the service. The tests then judge by the forms the phone recorded and by the parameters
 * of the last event that reached the sink.
 */
#include "base/console.h"
#include "quillo/service/consent/consent_manager_plataform_service.h"
#include "quillo/service/settings/consent_service.h"
#include "quillo/service/text/text_downloader_service.h"
#include "support/service/account_bench.h"
#include "tamsel/pellum/internet_service.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace testing;

class ConsentFormTest : public AccountBench {
protected:
    Ref<IConsentManagerPlataformService> Start(bool enabled = true) {
        Switch(enabled ? "rule GoogleCmpEnabled true" : "rule GoogleCmpEnabled false");
        Launch();
        Bench.Add<Tamsel::Pellum::IInternetService, Tamsel::Pellum::InternetService>();
        Bench.Add<ITextDownloaderService, TextDownloaderService>();
        const auto consent = Bench.Add<IConsentService, ConsentService>();
        // This only begins the request; the wait on the next line must finish before the form
        // service is built, so that the service finds the server's answer.
        consent->GetConsent();
        Data(consent->WaitForGetConsentCallCompletion());
        return Bench.Add<IConsentManagerPlataformService, ConsentManagerPlataformService>();
    }

    int FormsShown() const { return Phone->Record().Count("consent", {"form shown"}); }

    // Looks at the newest event alone, so at least one must have been sent before the call. A
    // parameter without a value becomes an empty string.
    std::vector<std::string> ReportedAnswers() const {
        return Lists::Select(Sink->Events.back()->Parameters().Values(),
                             [](const auto& each) { return each.Value.value_or(""); });
    }
};

TEST_F(ConsentFormTest, NothingIsShownWhereTheServerOrTheRegionDoesNotAskForIt) {
    for (const bool enabled : {false, true}) {
        // Each pass leaves a single reason to refuse: first the server says no in a region that
        // asks, then the server says yes in a region that does not.
        Set("consent-region", enabled ? "elsewhere" : "eea");
        const auto service = Start(enabled);
        Data(service->Init());
        EXPECT_EQ(FormsShown(), 0);
        EXPECT_FALSE(service->CanShowPrivacyOptionsForm());
    }
}

TEST_F(ConsentFormTest, TheFormIsShownOnceAndItsAnswerCanBeChanged) {
    const auto service = Start();
    Data(service->Init());
    EXPECT_EQ(FormsShown(), 1);
    EXPECT_THAT(ReportedAnswers(), Contains("11111111111"));
    EXPECT_TRUE(service->CanShowPrivacyOptionsForm());
    Set("consent-form", "cancel");
    Bench.Await(service->ShowPrivacyOptionsForm());

    // Start launches again, and the new service shows no form because the phone kept the answer.
    // It reports the zeros left by the cancelled form, not the ones from the first.
    Data(Start()->Init());
    EXPECT_EQ(FormsShown(), 0);
    EXPECT_THAT(ReportedAnswers(), Contains("00000000000"));
}

TEST_F(ConsentFormTest, AnyErrorFailsTheStepUntilItIsTriedAgain) {
    const auto service = Start();
    for (const char* step : {"consent-update", "consent-load", "consent-form"}) {
        Set(step, "fail");
        EXPECT_FALSE(Bench.Await(service->Init()).Ok) << step;
        // Restoring the step keeps the next failure down to one cause. The same service object is
        // used throughout, so a failed Init must not be remembered as the final result.
        Set(step, "succeed");
    }
    Data(service->Init());

    // Capturing starts here, so the two expected errors come from the two calls made with the
    // corrupt storage and not from the loop above.
    ConsoleCapture console;
    Set("consent-storage", "corrupt");
    Bench.Await(service->ShowPrivacyOptionsForm());
    EXPECT_FALSE(Bench.Await(service->Init()).Ok);
    EXPECT_THAT(console.TakeErrors(), SizeIs(2));
}

}  // namespace
}  // namespace Velkor::Quillo::Service
