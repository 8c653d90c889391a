/*
 * Tests tasks, the main thread's queue, callbacks, events and log lines, mostly around one
 * question: what happens when an owner is closed or released while something still refers to it.
 * Screen serves as that owner, with a running total that shows which calls reached it. Work from
 * other threads is reported through the main thread's queue, so the thread tests must run that
 * queue, by Settle or RunUntil, before they look at results.
 */
#include "base/task.h"

#include <gmock/gmock.h>

#include "base/console.h"
#include "base/event.h"
#include "base/logging.h"
#include "base/threads.h"

namespace Velkor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Screen : public virtual Object {
public:
    Screen() = default;
    // Binds to an object still under construction, before New has handed out a first reference.
    explicit Screen(Event<int>* event) { event->Add(Bind(this, &Screen::Add)); }

    // Ends the object for its handles and callbacks, while references may still keep its memory.
    void Close() { MarkDestroyed(); }
    void Add(int amount) { Total += amount; }

    Task<int> AddWhenReady(Task<int> amount) {
        // The right side is evaluated first, so Total is read after the wait. Two waiting calls
        // therefore add up instead of overwriting each other.
        Total += co_await amount;
        co_return Total;
    }

    Task<> WaitForOwnSignal() { co_await Signal_.GetTask(); }

    int Total = 1;

private:
    // Tied to the owner's destruction, which cancels whoever still waits for the signal.
    TaskCompletionSource<> Signal_{DestroyToken()};
};

Task<int> TotalOf(Ref<Screen> screen) {
    co_return screen->Total;
}

// A coroutine can outlive the call that started it, so references and views among its parameters
// could dangle. The Screen in front is accepted by reference; an Event in the same place is not.
static_assert(Detail::OwnsItsParameters<Screen&, std::string, Ref<Screen>>);
static_assert(!Detail::OwnsItsParameters<Screen&, const std::string&>);
static_assert(!Detail::OwnsItsParameters<std::string_view>);
static_assert(!Detail::OwnsItsParameters<Event<>&>);

TEST(Task, OutlivesItsDestroyedOwnerAndThenFreesIt) {
    const TaskCompletionSource<int> amount;
    Ref<Screen> screen = New<Screen>();
    const Handle<Screen> handle = screen;
    const Task<int> first = screen->AddWhenReady(amount.GetTask());
    const Task<int> second = screen->AddWhenReady(amount.GetTask());
    screen->Close();
    // Drops the test's last reference; from here only the two waiting tasks keep the object.
    screen = nullptr;
    EXPECT_FALSE(handle);
    // The handle already tests as false, but the object is still there to be read.
    EXPECT_EQ(handle->Total, 1);

    // Resumes both tasks: the first makes 1 + 2 = 3, the second 3 + 2 = 5.
    amount.TrySetResult(2);
    EXPECT_EQ(first.Result(), 3);
    EXPECT_EQ(second.Result(), 5);
    // With both tasks finished the object is freed, and the handle has nothing left to reach.
    EXPECT_THROW(handle->Add(1), NullReferenceError);
}

TEST(Task, NullReferenceFailsOnlyItsTaskAndIsLoggedUnlessAwaited) {
    ConsoleCapture console;
    // Asking for the result hands the error to the caller, so nothing is logged.
    EXPECT_THROW(TotalOf(nullptr).Result(), NullReferenceError);
    EXPECT_THAT(console.TakeErrors(), IsEmpty());

    // Nobody takes this task's result, so the log is the only place where its error can show.
    TotalOf(nullptr);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("][E] Velkor.NullReferenceError: ")));
    EXPECT_EQ(TotalOf(New<Screen>()).Result(), 1);
}

TEST(Task, WaitsThatCanNeverEndAreCancelledQuietlyAndLeakNothing) {
    // Counted before the block, so that an object kept alive by a forgotten wait shows up after
    // it.
    const std::size_t before = LiveObjectCount();
    {
        const Ref<Screen> closed = New<Screen>();
        const Task<> ownSignal = closed->WaitForOwnSignal();
        closed->Close();
        EXPECT_TRUE(ownSignal.IsCancelled());

        // The source is a temporary that dies with this statement, leaving nobody to complete the
        // wait.
        const Task<int> abandoned = closed->AddWhenReady(TaskCompletionSource<int>().GetTask());
        EXPECT_TRUE(abandoned.IsCancelled());

        // Neither the screen nor the task is kept, and the signal belongs to the screen that the
        // wait itself needs. Only the general cancellation below ends it.
        New<Screen>()->WaitForOwnSignal();
        CancelPendingTasks();
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(Task, WhenAllWaitsForEveryTaskBeforeFailing) {
    const TaskCompletionSource<> slow;
    // The first task has failed already, yet the whole stays open until the slow one is done.
    const Task<> all = WhenAll({TotalOf(nullptr), slow.GetTask()});
    EXPECT_FALSE(all.IsCompleted());
    slow.TrySetResult();
    EXPECT_THROW(all.Result(), NullReferenceError);
}

TEST(Threads, WorkersReportOnTheMainThreadAndPostsAreDeferredInOrder) {
    const Task<bool> worker = RunOnWorker([] { return MainThread::IsCurrent(); });
    const Task<> failing = RunOnWorker([] { throw IoError("disk"); });
    std::vector<int> order;
    MainThread::Post([&] {
        // Queued while the first post runs, and therefore behind the second, which is already
        // waiting: hence 3 comes last.
        MainThread::Post([&] { order.push_back(3); });
        order.push_back(1);
    });
    MainThread::Post([&] { order.push_back(2); });
    // Posting from the main thread itself does not run anything at once.
    EXPECT_THAT(order, IsEmpty());

    ASSERT_TRUE(MainThread::Settle());
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    // False, because the function ran on a worker, although its result is reported here.
    EXPECT_FALSE(worker.Result());
    EXPECT_THROW(failing.Result(), IoError);
}

TEST(Threads, TheWaitBetweenFramesLeavesNothingQueuedWhenItEnds) {
    const Task<bool> worker = RunOnWorker([] { return MainThread::IsCurrent(); });
    std::vector<int> order;
    MainThread::Post([&] {
        MainThread::Post([&] { order.push_back(2); });
        order.push_back(1);
    });
    while (!worker.IsCompleted()) MainThread::RunUntil(std::chrono::steady_clock::now());
    // Each RunUntil is given a moment that has already come, and still the nested post has run by
    // the time the worker's answer is in.
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_FALSE(worker.Result());
}

// A wake that went astray would leave each answer of the chain for the end of the wait, which comes long after.
TEST(Threads, AnswersThatComeWhileTheMainThreadWaitsBetweenFramesAreTakenUpAsTheyCome) {
    constexpr int Rounds = 10;
    int answered = 0;
    // Each answer asks the next question, so at most one is under way. The function refers to
    // itself, and must outlive the chain.
    std::function<void()> ask = [&] {
        RunOnWorker([] {}).WhenDone([&] {
            if (++answered < Rounds) ask();
        });
    };
    ask();
    // All ten rounds have to fit into this single wait.
    MainThread::RunUntil(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    EXPECT_EQ(answered, Rounds);
    // The callbacks refer to local variables, so nothing may be outstanding when the test returns.
    ASSERT_TRUE(MainThread::Settle());
}

TEST(Threads, SettlingGivesWayToWorkThatWaitsForTheClockAndWaitsForTheRest) {
    // Optional, so that the work can be ended in the middle of the test.
    std::optional<BackgroundWork> work;
    work.emplace();
    bool held = true;
    int posted = 0;
    MainThread::Post([&] { ++posted; });
    // The work is still open, but the condition says that it is held, so settling succeeds without
    // using up the 30 seconds.
    EXPECT_TRUE(MainThread::Settle(std::chrono::seconds(30), [&] { return held; }));
    EXPECT_EQ(posted, 1) << "What was queued runs before the settling gives way.";

    held = false;
    // No longer held, the open work is waited for, and the time runs out.
    EXPECT_FALSE(MainThread::Settle(std::chrono::milliseconds(30), [&] { return held; }));
    work.reset();
    // With the work ended there is nothing to wait for, whatever the condition says.
    EXPECT_TRUE(MainThread::Settle(std::chrono::milliseconds(30), [&] { return held; }));
}

TEST(Callback, ComparesByOwnerAndMethodAndFallsSilentWithItsOwner) {
    Ref<Screen> screen = New<Screen>();
    const Action<int> add = Bind(screen, &Screen::Add);
    const Callback<Task<int>(Task<int>)> addLater = Bind(screen, &Screen::AddWhenReady);
    EXPECT_EQ(add, Action<int>(Bind(screen, &Screen::Add)));
    // Same method, another owner: not equal. The next check keeps the owner and changes the
    // method.
    EXPECT_NE(add, Action<int>(Bind(New<Screen>(), &Screen::Add)));
    EXPECT_NE(add, Action<int>(Bind(screen, &Screen::Close)));

    add(2);
    screen->Close();
    // Ignored, since the owner is closed: the total stays at 1 + 2 = 3.
    add(10);
    EXPECT_EQ(screen->Total, 3);
    screen = nullptr;
    add(10);
    // A callback that must return a task cannot just do nothing, so it answers with a cancelled
    // one.
    EXPECT_TRUE(addLater(TaskFromResult(1)).IsCancelled());
}

TEST(Event, MayBeJoinedFromAConstructorAndChangedWhileItDispatches) {
    Event<int> event;
    Ref<Screen> late;
    event.Add([&] {
        // Removes this very listener while it runs, and `early` with it, though the dispatch under
        // way still reaches `early`.
        event.Clear();
        late = New<Screen>(&event);
    });
    const Ref<Screen> early = New<Screen>(&event);

    // Reaches `early`, which becomes 11, but not `late`, which joined during the dispatch. The
    // next call finds only `late` and makes it 101.
    event.Invoke(10);
    event.Invoke(100);
    // A newly made binding equals the one added in the constructor, so it can remove it; the 1000
    // then reaches nobody.
    event.Remove(Bind(late, &Screen::Add));
    event.Invoke(1000);
    EXPECT_EQ(early->Total, 11);
    EXPECT_EQ(late->Total, 101);
}

// A dispatch shares the list with the event and with a copy of it: a change meanwhile, to either, is the changer's own.
TEST(Event, DispatchesToThoseListedWhenItBeganWhateverChangesMeanwhile) {
    std::vector<std::string> called;
    Event<> event;
    Event<> copy;
    const auto listener = [&](std::string name) { return Action<>([&called, name] { called.push_back(name); }); };
    const Ref<Screen> owner = New<Screen>();
    // Kept in a variable so that the first listener can remove it.
    const Action<> removed = Bind(owner, [&] { called.push_back("removed"); });
    event.Add([&] {
        called.push_back("first");
        event.Add(listener("added"));
        event.Remove(removed);
        copy.Add(listener("copy's"));
    });
    event.Add(removed);
    event.Add(listener("last"));
    // Copied once all three are listed. The first listener is in both lists, and changes both
    // events whichever one calls it.
    copy = event;

    event.Invoke();
    EXPECT_THAT(called, ElementsAre("first", "removed", "last"));
    called.clear();
    // The copy still has "removed" and gained "copy's" in the first dispatch. This call also adds
    // a second "added" to the event.
    copy.Invoke();
    EXPECT_THAT(called, ElementsAre("first", "removed", "last", "copy's"));
    called.clear();
    // Two "added" from the two earlier dispatches; the third, added during this one, is not called
    // yet.
    event.Invoke();
    EXPECT_THAT(called, ElementsAre("first", "last", "added", "added"));
}

TEST(Logging, TagsALineWithTheActualClassTheMethodAndTheThread) {
    ConsoleCapture console;
    Logger::Setup();
    Logger::Setup();
    Logger::Instance()->RegisterLoggerSink(New<EngineLoggerSink>());
    // Held as a plain Object, so the Screen in the expected tag can only come from the actual
    // class.
    const Ref<Object> owner = New<Screen>();
    Log::I(owner.Get(), "ready");
    EXPECT_THAT(console.TakeInfos(),
                ElementsAre("[Logger.Init] resetting Logger",
                            testing::MatchesRegex(R"(\[Screen\.TestBody:[0-9]+:t1\]\[I\] ready)")));
}

}  // namespace
}  // namespace Velkor
