/*
 * Runs the alerts on a real AlertManager filled from templates, checking what shows, what is heard
 * and when the returned tasks end. The fixture joins an alert manager, a back manager and the
 * sounds in one provider, and DemandRetry and OfferRetry are handed that provider instead of the
 * manager itself. Tests answer by tapping a button by name or by triggering back, then read the
 * result from the task, a flag set in a callback or the sounds heard.
 */
#include <gmock/gmock.h>

#include "base/console.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/alert/notice_alert_controllers.h"
#include "support/view/widget_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Engine {
namespace {

using Tamsel::Engine::AlertManager;
using Tamsel::Engine::BackManager;
using Tamsel::Engine::BaseAlertController;

struct Managers : Tamsel::Core::IManagerProvider {
    // Any type other than AlertManager resolves to the sounds, so a third kind of manager would
    // need a branch of its own here.
    Ref<Tamsel::Core::IManager> ResolveManager(const std::type_info& type) const override {
        if (type == typeid(AlertManager)) return Alerts.Lock();
        return Sounds.Lock();
    }

    Handle<AlertManager> Alerts;
    Handle<IAudioManager> Sounds;
};

class AlertsTest : public WidgetFixture {
protected:
    AlertsTest() {
        Screen->Alerts = Alerts;
        Screen->Sounds = Sounds;
        Alerts->Init(Back, nullptr, Screen, nullptr, 750, 1334);
        for (const std::string name : {"connection_error", "player_not_found"})
            Alerts->RegisterAlertControllerTemplate(
                Assets::LoadTemplate<BaseAlertController>("templates/alerts/" + name));
    }

    static ServiceResponse<> Failure(bool hasInternet) {
        ServiceResponse<> response;
        response.ServiceSupportCode = New<Tamsel::Service::ServiceSupportCode>();
        response.ServiceSupportCode->HasInternet = hasInternet;
        return response;
    }
    void Answer(std::string_view button) {
        Advance(1);
        Tap(Alerts->FindChild(button));
    }
    bool IsOpen() const { return static_cast<bool>(Alerts->FindChild("Dialog")); }

    // These members are built before the constructor's body runs, which is why it can already wire
    // them to each other.
    const Handle<BackManager> Back = GameObject::Create("Back")->AddComponent<BackManager>();
    const Handle<AlertManager> Alerts = GameObject::Create("Alerts")->AddComponent<AlertManager>();
    const Ref<Managers> Screen = New<Managers>();
};

TEST_F(AlertsTest, TheWaitLastsUntilTheRetryHasFinished) {
    // The test completes the retry by hand, so the closing of the alert and the end of the wait
    // can be seen as two separate moments.
    const TaskCompletionSource<> retry;
    const Task<> wait = DemandRetry(*Screen, Failure(false), [&] { return retry.GetTask(); });
    Step();
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("ModalErro"));
    EXPECT_THAT(TextOf(Alerts, "DescriptionText"), testing::HasSubstr("offline"));
    // A second failure built the same way yields the same code, so the expected ending is computed
    // rather than written out.
    EXPECT_THAT(TextOf(Alerts, "ErrorCodeText"), testing::EndsWith(Failure(false).ServiceSupportCode->Code()));
    EXPECT_EQ(Alerts->FindChild("ErrorIcon")->GetComponent<Image>()->GetSprite(), Sprite::Load("error_offline"));
    EXPECT_FALSE(Shows(Alerts, "CancelButton") || Shows(Alerts, "CloseButton"));

    // Back must not dismiss a demanded retry: the tap that follows still needs the button.
    Back->TriggerBack();
    Answer("RetryButton");
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(wait.IsCompleted());
    retry.TrySetResult();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(AlertsTest, ASkipRunsWhileTheAlertStillShows) {
    bool wasOpen = false;
    // With a null retry the retry button stays hidden, and cancel runs the last callback before
    // the dialog goes.
    const Task<bool> wait = Alerts->Create<ConnectionErrorAlertController>()->Show(
        Failure(true), true, nullptr, [&] { wasOpen = Shows(Alerts, "Dialog"); });
    EXPECT_FALSE(Shows(Alerts, "RetryButton"));
    Answer("CancelButton");
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(wait.Result());
}

TEST_F(AlertsTest, ARetryThatThrowsIsLoggedAndEndsTheWait) {
    ConsoleCapture console;
    const Task<bool> wait = Alerts->Create<ConnectionErrorAlertController>()->Show(
        Failure(true), false, []() -> Task<> { throw IoError("disk full"); });
    Answer("RetryButton");
    EXPECT_FALSE(wait.Result());
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::HasSubstr("disk full")));
}

TEST_F(AlertsTest, AnAlertIsShowingFromItsShowUntilItStartsToHide) {
    const Handle<PlayerNotFoundAlertController> alert = Alerts->Create<PlayerNotFoundAlertController>();
    EXPECT_FALSE(Alerts->IsShowingAlert());
    static_cast<void>(alert->Show(nullptr));
    EXPECT_TRUE(Alerts->IsShowingAlert());
    // No time passes after back, so the flag has to drop when the hiding begins, not when it ends.
    Back->TriggerBack();
    EXPECT_FALSE(Alerts->IsShowingAlert());
}

TEST_F(AlertsTest, BackClosesThePlayerNotFoundAlertAndAClosedScreenCancelsTheWait) {
    bool continued = false;
    const Task<> wait = Alerts->Create<PlayerNotFoundAlertController>()->Show([&] { continued = true; });
    Back->TriggerBack();
    EXPECT_TRUE(continued && wait.IsCompleted());

    const Task<> abandoned = OfferRetry(*Screen, Failure(true), CompletedTask);
    // Nobody answers this alert, so only the destruction of its manager can end the wait.
    Alerts->DestroyObjectNow();
    EXPECT_TRUE(abandoned.IsCancelled());
}

}  // namespace
}  // namespace Velkor::Quillo::Engine
