/*
 * Drives a small booted application through its boot phases, its stack of screens and overlays,
 * its alerts, loading keys, back button, services, pauses and resets. The fixture has already
 * booted to the page "home" and emptied the journal when a test body starts. A test acts through
 * App(), Scenes() and Front(), lets frames pass with Step, Advance or WaitForPage, and then
 * compares the journal in which pages and application hooks note their calls. TakeJournal empties
 * what it returns, so an expectation covers just the entries since the previous take.
 */
#include <gmock/gmock.h>

#include "base/console.h"
#include "engine/input/event_system.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "sample_app.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/threading/v_task.h"

namespace Velkor::Sample {
namespace {

using namespace Tamsel::Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Notes a step when it completes, not when it starts, so a step that is halted midway leaves no
// entry in Steps.
struct BootWatcher : IBootListener {
    Task<> OnBootableStarted(BootObject, BootState) override {
        // The frame spent here is what gives a reset room to come between two steps.
        if (Slow) co_await Wait::NextFrame();
    }
    Task<> OnBootableCompleted(BootObject step, BootState, bool success) override {
        Steps.push_back(step.Name + "." + step.Method + (success ? " ok" : " failed"));
        return CompletedTask();
    }

    std::vector<std::string> Steps;
    /// Each step starts a frame late.
    bool Slow = false;
};

TEST_F(SampleAppTest, RunsAFailedBootStepAgainUntilItSucceeds) {
    const auto watcher = New<BootWatcher>();
    // Connect succeeds once its counter passes 2, so calls 1 and 2 fail and call 3 succeeds. This
    // holds only while nothing has called Connect before: the fixture's own boot must not run the
    // launch phase.
    Await(App()->StartBootLaunch(watcher));
    EXPECT_THAT(watcher->Steps,
                ElementsAre("AppService.Connect failed", "AppService.Connect failed", "AppService.Connect ok"));
    EXPECT_THAT(TakeJournal(), ElementsAre("OnBootError", "OnBootError"));
}

TEST_F(SampleAppTest, AStepWhoseCallTheApplicationTookOverHaltsTheBoot) {
    const auto watcher = New<BootWatcher>();
    // Withdraw is the first step of this phase and ends in CancelledError after noting itself. The
    // phase ends as cancelled, no completion reaches the watcher, and the CallServer step behind
    // it is not reported either.
    const Task<> phase = App()->StartBootPreConsent(watcher);
    Advance(5);
    EXPECT_TRUE(phase.IsCancelled());
    EXPECT_THAT(watcher->Steps, IsEmpty());
    EXPECT_THAT(TakeJournal(), ElementsAre("Withdraw"));
}

TEST_F(SampleAppTest, AResetHaltsTheBootBetweenItsSteps) {
    const auto watcher = New<BootWatcher>();
    watcher->Slow = true;
    // The handle does not keep the application alive: it turns false once the old one is
    // destroyed, which is checked below.
    const Handle<BaseApplication> old = App();
    const Task<> phase = old->StartBootLaunch(watcher);
    old->ResetApp();
    WaitForPage("home");
    EXPECT_FALSE(old);
    EXPECT_TRUE(phase.IsCancelled());
    // The step already under way when the reset came still reports its failure, but the retry that
    // would normally follow never completes.
    EXPECT_THAT(watcher->Steps, ElementsAre("AppService.Connect failed"));
}

TEST_F(SampleAppTest, LoadsOnlyTheTopScreenAndHandsResultsBack) {
    Scenes()->Push({New<PageData>("list"), New<PageData>("detail")});
    // This comes while the push is still in transition and has no effect: "dropped" appears
    // nowhere in the journal. Nor does "list", which lies under "detail" and is not loaded until
    // it comes to the top.
    Scenes()->Replace(New<PageData>("dropped"));
    WaitForPage("detail");
    EXPECT_THAT(TakeJournal(), ElementsAre("home WillDisappear", "home DidDisappear", "detail Load", "detail DidLoad",
                                           "detail WillAppear", "detail DidAppear"));

    Scenes()->PushStack(New<PageData>("modal"));
    WaitForPage("modal");
    // The result given to Pop is read from the page that comes back to the front.
    Scenes()->Pop(New<PageResult>());
    WaitForPage("detail");
    EXPECT_TRUE(Front()->TryGetSceneDataResult<PageResult>());

    Scenes()->Replace(New<PageData>("other"));
    WaitForPage("other");
    // "other" took the place of "detail", so one Pop leads to "list". No result was passed, and
    // none may be left over from the earlier Pop.
    Scenes()->Pop();
    WaitForPage("list");
    EXPECT_FALSE(Front()->TryGetSceneDataResult<PageResult>());
}

TEST_F(SampleAppTest, OverlaysStackAboveTheScreenAndTakeTheBackButton) {
    const Handle<Page> home = Front();
    const Handle<Page> first = Await(Scenes()->PushOverlay(New<PageData>("first"), true));
    const Handle<Page> second = Await(Scenes()->PushOverlay(New<PageData>("second"), false));
    // A Page asks for 2 sorting orders, so the first overlay sits at 2 and the second at 2 + 2 =
    // 4.
    EXPECT_EQ(first->GetCanvas()->SortingOrder(), 2);
    EXPECT_EQ(second->GetCanvas()->SortingOrder(), 4);
    EXPECT_TRUE(first->CanvasBackgroundImage());

    ConsoleCapture console;
    // A plain Push under open overlays is refused with a logged error, not an exception.
    Scenes()->Push(New<PageData>("refused"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Não pode carregar cena em cima de overlays.")));

    Await(Scenes()->PopOverlayAsync());
    // Drops the entries of the openings and of the second overlay's close, so that the list below
    // starts with the first back press.
    TakeJournal();
    PressBack();
    // With the last overlay gone the next back press goes to the home page, and the result passed
    // here is kept there for it to read.
    Await(Scenes()->PopOverlayAsync(New<PageResult>()));
    PressBack();
    EXPECT_THAT(TakeJournal(), ElementsAre("first Back", "first WillDisappear", "first DidDisappear",
                                           "home OnOverlayExit", "home Back"));
    EXPECT_TRUE(home->TryGetOverlaySceneDataResult<PageResult>());
    EXPECT_FALSE(first);
}

TEST_F(SampleAppTest, AnOverlaysOwnCloseWaitsUntilNoTransitionRunsAndTheOverlayIsInFront) {
    const Handle<Page> home = Front();
    const Handle<Page> first = Await(Scenes()->PushOverlay(New<PageData>("first"), false));
    // The close comes while another overlay opens above it: it waits until that one has closed too.
    const Task<Handle<Page>> opening = Scenes()->PushOverlay(New<PageData>("second"), false);
    Scenes()->PopOverlay(first, nullptr);
    const Handle<Page> second = Await(opening);
    // Gives the waiting close a few frames in which it could wrongly run.
    Step(3);
    EXPECT_EQ(Front(), second);
    TakeJournal();
    Scenes()->PopOverlay(second, nullptr);
    // The handle turns false when the overlay is destroyed, so this waits for the deferred close
    // without naming it.
    StepUntil([&] { return !first; });
    EXPECT_EQ(Front(), home);
    EXPECT_THAT(TakeJournal(), ElementsAre("second WillDisappear", "second DidDisappear", "first OnOverlayExit",
                                           "first WillDisappear", "first DidDisappear", "home OnOverlayExit"));

    // Closes that come while the overlay above closes, and a second close of one already closing.
    const Handle<Page> lower = Await(Scenes()->PushOverlay(New<PageData>("lower"), false));
    const Handle<Page> upper = Await(Scenes()->PushOverlay(New<PageData>("upper"), false));
    Scenes()->PopOverlay(upper, nullptr);
    Scenes()->PopOverlay(lower, nullptr);
    // Must not count as a close of whatever lies beneath: afterwards the home page is in front,
    // not gone.
    Scenes()->PopOverlay(upper, nullptr);
    StepUntil([&] { return !lower && !Scenes()->IsTransitioning(); });
    EXPECT_EQ(Front(), home);
    // Order 2 again shows that neither closed overlay still takes up sorting space.
    EXPECT_EQ(Await(Scenes()->PushOverlay(New<PageData>("again"), false))->GetCanvas()->SortingOrder(), 2);
}

TEST_F(SampleAppTest, AnOpenForASceneWaitsUntilNoTransitionRunsAndTheSceneIsInFront) {
    const Handle<Page> home = Front();
    // Another overlay is opening: a plain open is refused, one for the home waits until that one has closed too.
    const Task<Handle<Page>> opening = Scenes()->PushOverlay(New<PageData>("first"), false);
    ConsoleCapture console;
    // Without a scene to wait for, the open fails at once by exception, and nothing is written to
    // the console, as the last check on it shows.
    EXPECT_THROW(Await(Scenes()->LoadOverlay(New<PageData>("refused"), false)), InvalidOperationError);
    const Task<Ref<BaseScene>> asked = Scenes()->LoadOverlay(home, New<PageData>("asked"), false);
    const Handle<Page> first = Await(opening);
    Step(3);
    EXPECT_EQ(Front(), first);
    EXPECT_FALSE(asked.IsCompleted());
    TakeJournal();
    // Closing "first" meets both conditions, no transition and home in front, so the open asked
    // for earlier now goes ahead.
    Scenes()->PopOverlay(first, nullptr);
    const Handle<BaseScene> overlay = Await(asked);
    EXPECT_EQ(Front(), overlay);
    EXPECT_EQ(overlay->GetCanvas()->SortingOrder(), 2);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("first WillDisappear", "first DidDisappear", "home OnOverlayExit", "asked Load",
                            "asked DidLoad", "asked WillAppear", "asked DidAppear", "home OnOverlayEnter"));
    EXPECT_THAT(console.TakeErrors(), IsEmpty());

    // One for a scene that goes while it waits ends as cancelled.
    Scenes()->PopOverlay(overlay, nullptr);
    // The overlay is already closing, so it can never come to the front again and the open has
    // nothing left to wait for.
    const Task<Ref<BaseScene>> orphan = Scenes()->LoadOverlay(overlay, New<PageData>("orphan"), false);
    StepUntil([&] { return !overlay && !Scenes()->IsTransitioning(); });
    Step(2);
    EXPECT_TRUE(orphan.IsCancelled());
    EXPECT_EQ(Front(), home);
}

TEST_F(SampleAppTest, AFailedTransitionLeavesNavigationWorking) {
    ConsoleCapture console;
    // The title "missing" maps to the scene name "Missing", for which the fixture writes no asset,
    // so loading fails before any page exists.
    EXPECT_THROW(Await(Scenes()->PushOverlay(New<PageData>("missing"), false)), AssetError);
    // Reaches the home page only if the failed open has given input back.
    PressBack();
    EXPECT_THAT(TakeJournal(), ElementsAre("home Back"));

    // Page::Load throws for this title. Push hands back nothing to await here, so the failure
    // shows up in the console.
    Scenes()->Push(New<PageData>("broken"));
    Step(3);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Excecão ao trocar de cena, cena atual Page")));
    EXPECT_FALSE(Scenes()->IsTransitioning());
    Scenes()->Pop();
    WaitForPage("home");
}

TEST_F(SampleAppTest, AScenesAlertsGoWithItAndTheApplicationsStay) {
    const Handle<Notice> lasting = App()->GetManager<AlertManager>()->CreateAboveAll<Notice>();
    const Handle<Notice> local = Front()->GetManager<AlertManager>()->Create<Notice>();
    Await(WhenAll({lasting->Show(), local->Show()}));
    // An alert made above all must outrank one that belongs to the screen, although both are shown
    // at the same time.
    EXPECT_GT(lasting->GetCanvas()->SortingOrder(), local->GetCanvas()->SortingOrder());

    Scenes()->Push(New<PageData>("next"));
    WaitForPage("next");
    EXPECT_FALSE(local);
    ASSERT_TRUE(lasting);

    // With the page out of the back manager the press goes to the alert. Its Hide takes 0.1 s, so
    // 0.2 s is enough for it to be gone.
    App()->GetManager<BackManager>()->Unregister(Front());
    PressBack();
    Advance(0.2);
    EXPECT_FALSE(lasting);
}

TEST_F(SampleAppTest, LoadingKeysSwallowBackUntilTheLastIsReleasedOrDropped) {
    const auto loading = App()->GetManager<LoadingManager>();
    const Ref<LoadingKey> hidden = loading->Show();
    Ref<LoadingKey> dropped = loading->Show();
    hidden->Hide();
    // A key can be released once; a second Hide must not use up the release of the other key.
    EXPECT_THROW(hidden->Hide(), InvalidOperationError);
    PressBack();
    EXPECT_TRUE(loading->IsShowing());
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // Letting go of the last reference releases the key just as Hide does.
    dropped = nullptr;
    PressBack();
    EXPECT_FALSE(loading->IsShowing());
    EXPECT_THAT(TakeJournal(), ElementsAre("home Back"));
}

TEST_F(SampleAppTest, IgnoresABackPressThatFollowsAHandledOneWithinThreeHundredMilliseconds) {
    // Unlike PressBack, this does not let time pass first, so the test controls the gap between
    // presses.
    const auto tapBack = [this] {
        EventSystem::Current().Feed(KeyInput{Key::Back, true});
        EventSystem::Current().Feed(KeyInput{Key::Back, false});
        Step();
    };
    PressBack();
    Advance(0.1);
    tapBack();
    EXPECT_THAT(TakeJournal(), ElementsAre("home Back"));

    // Counted from the press that was handled, not from the one that was ignored.
    Advance(0.25);
    tapBack();
    EXPECT_THAT(TakeJournal(), ElementsAre("home Back"));
}

/// A service interface that nothing registers.
struct IForgottenService : Tamsel::Core::IService {
    virtual void Remember() = 0;
};
/// Abstract, as interfaces are, but a base of services rather than what they are registered under.
struct ForgottenBaseService : Tamsel::Core::IService {
    virtual void Remember() = 0;
};
// Concrete, and not registered either, so asking for it fails by its kind.
struct ForgottenService : ForgottenBaseService {
    void Remember() override {}
};

TEST_F(SampleAppTest, RefusesAServiceNeverRegisteredAsAnInterfaceOrAsNone) {
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { App()->GetService<IForgottenService>(); },
                ThrowsMessage<KeyNotFoundError>("O serviço 'Velkor.Sample.IForgottenService' não foi registrado."));
    EXPECT_THAT([&] { App()->GetService<ForgottenBaseService>(); },
                ThrowsMessage<KeyNotFoundError>("O serviço 'Velkor.Sample.ForgottenBaseService' não é uma interface."));
    EXPECT_THAT([&] { App()->GetService<ForgottenService>(); },
                ThrowsMessage<KeyNotFoundError>("O serviço 'Velkor.Sample.ForgottenService' não é uma interface."));
    // AppService is a class too, so being one is no ground for refusal when it was registered
    // under its own type.
    EXPECT_NE(App()->GetService<AppService>(), nullptr) << "a class registered as itself is still found";
}

TEST_F(SampleAppTest, PassesOnPausesUnlessTheyAreSkipped) {
    App()->SkipPauseOnce();
    // The skip covers the first pause together with its resume; the second pair passes, to the
    // application first and then to the page.
    for (const bool paused : {true, false, true, false}) Stage::Current().SetPaused(paused);
    EXPECT_THAT(TakeJournal(), ElementsAre("app DidPause", "home DidPause", "app DidResume", "home DidResume"));
}

// The main camera waits out a reset in the screen's scene, whose canvas follows the camera: were the camera inside the
// canvas, each fit would move it and so call for another, on a screen whose scale rounds.
TEST_F(SampleAppTest, AResetLeavesTheCanvasesFittedWhileTheScreenWaitsForTheNewBoot) {
    // Against the reference of 750 by 1334 the ratios are 720 / 750 = 0.96 and 1280 / 1334, about
    // 0.9595. Expand takes the smaller, a scale that does not come out even.
    Screen::Current().SetSize({720, 1280});
    // Turned on before the reset so that the frames of the wait for the new boot are covered.
    Renderer::Current().CheckFrames(true);
    App()->ResetApp();
    WaitForPage("home");
}

TEST_F(SampleAppTest, ResetsWithWorkInFlightAndLeavesNothingBehind) {
    // Leaves a long wait, a shown loading key, an opening overlay and a server call unfinished,
    // then resets twice in a row. The second request must not shut the services down again.
    const auto reset = [this] {
        const Handle<BaseApplication> old = App();
        const Task<> wait = Tamsel::Threading::VTask::Wait(TimeSpan::FromHours(1));
        // Released at the end of the lambda, when the old application is already gone, so the
        // release has to cope with that.
        const ScopeGuard loading = old->GetManager<LoadingManager>()->ShowScoped();
        Scenes()->PushOverlay(New<PageData>("late"), true);
        old->GetService<AppService>()->CallServer();
        old->ResetApp();
        old->ResetApp();
        WaitForPage("home");
        Advance(1);
        EXPECT_FALSE(old);
        EXPECT_TRUE(wait.IsCancelled());
        EXPECT_EQ(std::ranges::count(TakeJournal(), "ShutdownServices"), 1);
    };
    reset();
    // Counted after one full pass, so that objects made once and then kept are not taken for
    // leftovers of the second.
    const std::size_t objects = LiveObjectCount();
    reset();
    EXPECT_EQ(LiveObjectCount(), objects);
}

}  // namespace
}  // namespace Velkor::Sample
