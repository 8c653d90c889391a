/*
 * Checks how the engine runs a scene: the order of hooks, the frame in which waits, calls and
 * loads end, the freeing of destroyed objects and the spread of sizes through rectangles.
 * HookProbe feeds the lifecycle tests: its hooks write to the global Journal or raise counters,
 * and two callbacks let a test act from inside an update or a destruction. A test builds objects,
 * drives frames with Step or Advance, then compares exact sequences, often clearing the entries of
 * its own setup first. Expected numbers rest on frames of 1/30 second and fixed steps of 1/50.
 */
#include <gmock/gmock.h>

#include "base/console.h"
#include "base/field_table.h"
#include "base/scope_guard.h"
#include "base/threads.h"
#include "engine/scene/lifecycle.h"
#include "support/engine/stage_fixture.h"

namespace Velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because probes from any object write to it, including those destroyed after the test has
// let go of its handles. The order of entries across probes is what the tests compare.
std::vector<std::string> Journal;

// Empties the journal as it reads it, so that successive calls each see just the entries written
// since the previous one.
std::vector<std::string> TakeJournal() {
    return std::exchange(Journal, {});
}

/// Writes its hooks in the journal.
struct HookProbe : Component {
    REFLECTED(HookProbe);

    // These four hooks count instead of writing, so frames add no entries by themselves. A test
    // that wants updates in the journal notes them from WhenUpdated.
    int Updates = 0;
    int FixedUpdates = 0;
    int Resizes = 0;
    int ChildChanges = 0;
    Action<> WhenUpdated;
    Action<> WhenDestroyed;

    // The wait belongs to the component: destroying the probe cancels the task, so the note after
    // it is not written. Deactivating the probe leaves the wait running.
    Task<> NoteAfter(float seconds) {
        co_await WaitSeconds(seconds);
        Note("waited");
    }

    void Note(const std::string& what) { Journal.push_back(Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
    void OnFixedUpdate() override { ++FixedUpdates; }
    void OnRectResized() override { ++Resizes; }
    void OnChildrenChanged() override { ++ChildChanges; }
    // The count goes up before the callback runs, so it includes an update whose callback throws
    // or destroys the probe.
    void OnUpdate() override {
        ++Updates;
        WhenUpdated();
    }
    // Writes its entry before calling out, which is why "Parent destroy" comes ahead of whatever
    // the callback of the parent notes.
    void OnDestroy() override {
        Note("destroy");
        WhenDestroyed();
    }
};
FIELD_TABLE(HookProbe, (Component));

class StageTest : public StageFixture {
protected:
    // The journal outlives a single test, so entries left by the teardown of the one before must
    // go. The base fixture is built first, so anything written during its setup goes too.
    StageTest() { Journal.clear(); }

    static Handle<HookProbe> Probe(std::string name, const AnyObject& parent = nullptr) {
        return GameObject::Create(std::move(name), parent)->AddComponent<HookProbe>();
    }
};

// An inactive root holds back its whole tree, so B stays silent although it is active itself.
// Activation then runs create and enable at once, while start waits for the next frame.
TEST_F(StageTest, HooksWaitForActivationAndRunInOrder) {
    const auto tree = Spawn("{name: A, active: false, HookProbe: , children: [{name: B, HookProbe: }]}");
    Step();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    tree->SetActive(true);
    // Creation goes from the children up and enabling from the parent down. A parent can thus
    // count on created children when it is enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("B create", "A create", "A enable", "B enable"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A start", "B start"));

    tree->SetActive(false);
    tree->SetActive(true);
    Step();
    // No second start: it runs once in the life of a component, however often that is enabled
    // again.
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "B disable", "A enable", "B enable"));
    // One update came with the frame of the starts and one with the frame after the toggle.
    // Switching off and on between two frames costs no update.
    EXPECT_EQ(tree->GetComponent<HookProbe>()->Updates, 2);

    // Enabled again after a frame that left it out of the loops, it goes back into those that it uses.
    tree->SetActive(false);
    Step();
    tree->SetActive(true);
    Step();
    EXPECT_EQ(tree->GetComponent<HookProbe>()->Updates, 3);
}

TEST_F(StageTest, DestructionIsDeferredAndHandlesTellIt) {
    const auto parent = Probe("Parent");
    const auto child = Probe("Child", parent);
    // Reaches from the parent's destruction into a child that is also marked for destruction, to
    // show that the child can still be used at that point.
    parent->WhenDestroyed = [child] { child->Note("still usable"); };
    Step();
    Journal.clear();

    Destroy(parent);
    Destroy(child);
    // Destroy only marks the object, so its handle still holds until the frame has run.
    EXPECT_TRUE(child);
    Step();
    // Everything is disabled before anything is destroyed, with the parent first in both passes.
    // The child's note falls between the two destructions because the parent's callback writes it.
    EXPECT_THAT(Journal, ElementsAre("Parent disable", "Child disable", "Parent destroy", "Child still usable",
                                     "Child destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), NullReferenceError);
    EXPECT_THROW(GameObject::Create("Stray", parent), InvalidOperationError);
    // Destroying what is already gone is allowed, unlike calling a method through a dead handle or
    // creating a child under it, which both throw.
    EXPECT_NO_THROW(Destroy(child));
}

// Two disturbances share one round of updates: a hook that throws, and a hook that destroys its
// own object and, from there, its parent with a sibling still waiting for its turn. The bystander,
// created last, must still get its update.
TEST_F(StageTest, AHookMayDestroyAnythingOrThrow) {
    ConsoleCapture console;
    const auto thrower = Probe("Thrower");
    const auto root = Probe("Root");
    const auto killer = Probe("Killer", root);
    const auto victim = Probe("Victim", root);
    const auto bystander = Probe("Bystander");
    thrower->WhenUpdated = [] { throw InvalidOperationError("broken"); };
    killer->WhenUpdated = [killer] { killer->DestroyObjectNow(); };
    // Runs nested inside the update of the killer: update, own destruction, then destruction of
    // the root, which takes the victim along before its turn comes.
    killer->WhenDestroyed = [root] { root->DestroyObjectNow(); };
    victim->WhenUpdated = [] { ADD_FAILURE(); };
    Step();
    EXPECT_FALSE(root || killer || victim);
    EXPECT_EQ(bystander->Updates, 1);
    // The exception of the thrower is logged once and does not leave Step. The nested destruction
    // logs nothing.
    EXPECT_EQ(console.TakeErrors().size(), 1u);
}

TEST_F(StageTest, FixedStepsKeepTheirOwnPace) {
    const auto probe = Probe("A");
    // One second holds 30 frames of 1/30 second and 50 fixed steps of 1/50, so some frames run two
    // fixed steps and others one.
    Advance(1);
    EXPECT_EQ(probe->Updates, 30);
    EXPECT_EQ(probe->FixedUpdates, 50);
}

TEST_F(StageTest, WaitsEndAtTheirPlaceInTheFrame) {
    const auto probe = Probe("A");
    const auto note = [](std::string what) { return [what] { Journal.push_back(what); }; };
    Step();
    Journal.clear();
    Stage::Current().Phase(FramePhase::Draw).Add(note("draw"));
    // Set after the first step, so the waits are registered during the updates of the first of the
    // two frames below. The callback then clears itself, and the second frame registers nothing
    // more.
    probe->WhenUpdated = [&] {
        probe->NextFrame().WhenDone(note("next frame"));
        probe->EndOfFrame().WhenDone(note("end of frame"));
        MainThread::Post(note("posted"));
        probe->WhenUpdated = nullptr;
    };
    Step(2);
    // The first frame gives "draw", "end of frame" and "posted". The second resumes the next-frame
    // wait ahead of its own "draw".
    EXPECT_THAT(Journal, ElementsAre("draw", "end of frame", "posted", "next frame", "draw"));
}

TEST_F(StageTest, WaitsAndCallsSurviveDeactivationButNotDestruction) {
    const auto probe = Probe("A");
    const Task<> first = probe->NoteAfter(0.5f);
    const Task<> second = probe->NoteAfter(2);
    int calls = 0;
    probe->CallRepeating(0.2f, 0.2f, [&] { ++calls; });
    // Cancelled before any frame runs; the call would fail the test if it were still made.
    probe->CallAfter(0.1f, [] { ADD_FAILURE(); }).Cancel();
    probe->SetActive(false);
    // Fourteen frames make 14/30, about 0.47 seconds, just short of the 0.5 that the first task
    // waits for. The fifteenth reaches it, although the probe is inactive all along.
    Step(14);
    EXPECT_FALSE(first.IsCompleted());
    Step();
    EXPECT_TRUE(first.IsCompleted());
    Advance(0.5);
    // One second has now passed since the start, which holds the calls at 0.2, 0.4, 0.6, 0.8 and
    // 1.0.
    EXPECT_EQ(calls, 5);

    Destroy(probe);
    // Runs past the 2 seconds of the second task, so that a wait or a repeating call which
    // outlived its component would show here.
    Advance(2);
    EXPECT_TRUE(second.IsCancelled());
    EXPECT_EQ(calls, 5);
}

TEST_F(StageTest, AComponentStoppedWhileTheUpdatesRunIsCalledAfterTheOthersOnceEnabledAgain) {
    std::vector<Handle<HookProbe>> probes;
    for (const char* name : {"A", "B", "C"}) {
        probes.push_back(Probe(name));
        probes.back()->WhenUpdated = [probe = probes.back()] { probe->Note("update"); };
    }
    Step();
    Journal.clear();
    // The last stops the first in this frame's updates, which it then leaves as one that stops between frames does.
    probes[2]->WhenUpdated = [&, stops = true]() mutable {
        probes[2]->Note("update");
        // The exchange makes this happen in one frame only; later updates of C leave A alone.
        if (std::exchange(stops, false)) probes[0]->SetEnabled(false);
    };
    Step();
    // A had its turn before C stopped it, so its update is still there, and its disable hook
    // follows at once.
    EXPECT_THAT(TakeJournal(), ElementsAre("A update", "B update", "C update", "A disable"));
    probes[0]->SetEnabled(true);
    Step();
    // Enabling puts A at the end of the update order, behind B and C, not back in its former
    // place.
    EXPECT_THAT(TakeJournal(), ElementsAre("A enable", "B update", "C update", "A update"));
}

TEST_F(StageTest, CallsThatEndLeaveTheOthersInOrderAndWhatTheirReleaseSchedulesRuns) {
    const auto probe = Probe("A");
    const auto note = [](std::string what) { return [what] { Journal.push_back(what); }; };
    Step();
    Journal.clear();
    // The guard runs when the last copy of the shared pointer goes, that is when the first call is
    // released after it has run. It then schedules a new call while the list of calls is being
    // worked through.
    auto onRelease = std::make_shared<ScopeGuard>([&] { probe->CallAfter(0.01f, note("from release")); });
    probe->CallAfter(0.01f, [onRelease = std::move(onRelease), note] { note("first")(); });
    probe->CallRepeating(0.01f, 0.01f, note("repeat"));
    probe->CallAfter(0.01f, note("third"));
    Step();
    // All three are due within one frame, since 0.01 is less than 1/30 second. The repeating call
    // runs once per frame even though three of its periods fit in one.
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "repeat", "third"));
    Step();
    // The call scheduled from the release waits for the next frame and takes its place behind the
    // repeating one. The two that ended leave no gap in the order.
    EXPECT_THAT(TakeJournal(), ElementsAre("repeat", "from release"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("repeat"));
}

TEST_F(StageTest, ConditionsAreAskedAtOnceAndCanFailOrBeCancelled) {
    // Completed without any step, since the condition is asked as soon as the wait is made.
    EXPECT_TRUE(Wait::Until([] { return true; }).IsCompleted());
    int asked = 0;
    // The first question comes with the call itself, and the two frames below ask the second and
    // third, which throws. The exception is kept in the task and comes out of Result.
    const Task<> failing = Wait::Until([&] { return ++asked == 3 ? throw IoError("no") : false; });
    CancellationSource stop;
    const Task<> stopped = Wait::Until([] { return false; }, stop.Token());
    stop.Cancel();
    Step(2);
    EXPECT_THROW(failing.Result(), IoError);
    EXPECT_TRUE(stopped.IsCancelled());
}

TEST_F(StageTest, TheBackgroundStopsGameTimeButNotRealTime) {
    const auto probe = Probe("A");
    const Task<> game = Wait::Seconds(0.2f);
    const Task<> real = Wait::RealTime(TimeSpan::FromSeconds(5));
    Stage::Current().SetPaused(true);
    // Ten seconds pass for the real-time wait of 5, while game time stands still and no update
    // runs.
    Advance(10);
    EXPECT_EQ(probe->Updates, 0);
    Stage::Current().SetPaused(false);
    Step();
    EXPECT_TRUE(real.IsCompleted());
    // A single frame has added 1/30 second of game time, far from the 0.2 that this wait needs.
    EXPECT_FALSE(game.IsCompleted());
    EXPECT_THAT(Journal, testing::IsSupersetOf({"A pause", "A resume"}));
}

TEST_F(StageTest, ScenesLoadAloneOrTogetherAroundThePersistentOne) {
    // The folder does not matter to the name: "FirstScene" finds first_scene inside menus.
    WriteAsset("scenes/menus/first_scene", "[{name: One, HookProbe: }, {name: Two}]");
    WriteAsset("scenes/second_scene", "{name: Three}");
    Stage& stage = Stage::Current();
    const auto kept = GameObject::Create("Kept");
    const auto lost = GameObject::Create("Lost");
    kept->MakePersistent();

    const auto load = stage.LoadScene("FirstScene");
    load->Finished().WhenDone([] { Journal.push_back("loaded"); });
    // Holds the load at ReadyProgress. The old scene stays alive until activation is allowed, as
    // the check on the lost object shows.
    load->AllowSceneActivation = false;
    Step(3);
    EXPECT_EQ(load->Progress(), SceneLoad::ReadyProgress);
    EXPECT_TRUE(lost);
    load->AllowSceneActivation = true;
    const auto first = Await(load->Finished());
    // Finished is told once the new objects are created and enabled but before they start, so a
    // listener can still set them up ahead of their first start.
    EXPECT_THAT(Journal, ElementsAre("One create", "One enable", "loaded", "One start"));
    EXPECT_EQ(first->Roots().back()->Name(), "Two");
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept->GetScene()->IsPersistent);

    const auto second = Await(stage.LoadScene("SecondScene", LoadSceneMode::Additive)->Finished());
    EXPECT_EQ(stage.ActiveScene(), first);
    stage.SetActiveScene(second);
    // New objects go to the active scene, here the second, so unloading that one takes this object
    // along and makes the first scene active again.
    const auto added = GameObject::Create("Added");
    Await(stage.UnloadScene(second));
    EXPECT_FALSE(second || added);
    EXPECT_EQ(stage.ActiveScene(), first);

    EXPECT_THROW(Await(stage.LoadScene("NoSuchScene")->Finished()), AssetError);
    // A load that fails leaves the scenes that were there untouched.
    EXPECT_TRUE(first);
}

/// Keeps the main thread busy until it has had that much more processor time.
void Work(std::chrono::milliseconds work) {
    // Measured in processor time, so a spell in which the thread is not running does not count as
    // work.
    const auto until = MainThread::ProcessorTime() + work;
    while (MainThread::ProcessorTime() < until) {
    }
}

TEST_F(StageTest, AScreenWaitsOneFrameForRoomToOpenIn) {
    WriteAsset("scenes/roomy_scene", "{name: One}");
    constexpr std::chrono::milliseconds room(10);
    Stage& stage = Stage::Current();
    // Nothing has used up the frame yet, so the 10 milliseconds asked for are there and the scene
    // opens in the first step.
    const auto quiet = stage.LoadScene("RoomyScene", LoadSceneMode::Additive);
    quiet->WaitsForRoom = room;
    Step();
    EXPECT_TRUE(quiet->IsDone());

    Work(room);
    const auto load = stage.LoadScene("RoomyScene");
    load->WaitsForRoom = room;
    Step();
    EXPECT_FALSE(load->IsDone());
    // It waits once: a screen does not wait for ever behind frames that are all full.
    Work(room);
    Step();
    EXPECT_TRUE(load->IsDone());

    // Nor does it while the budget time is stopped, so that how busy the machine is cannot change the frame it opens
    // in.
    MainThread::StopBudgetTime(true);
    // The switch is static and would outlast this test, so the guard turns the budget time on
    // again on every way out.
    const ScopeGuard restart([] { MainThread::StopBudgetTime(false); });
    Work(room);
    const auto timeless = stage.LoadScene("RoomyScene");
    timeless->WaitsForRoom = room;
    Step();
    EXPECT_TRUE(timeless->IsDone());
}

TEST_F(StageTest, AStageLeavesNothingBehind) {
    const std::size_t before = LiveObjectCount();
    const std::size_t objectsBefore = LiveCount<GameObject>::Now();
    const std::size_t componentsBefore = LiveCount<Component>::Now();
    {
        const auto probe = Spawn<HookProbe>("{name: A, HookProbe: }");
        // The object and the template it was cloned from, each with its probe; a transform is no component.
        EXPECT_EQ(LiveCount<GameObject>::Now(), objectsBefore + 2);
        EXPECT_EQ(LiveCount<Component>::Now(), componentsBefore + 2);
        probe->MakePersistent();
        probe->NoteAfter(100);
        // The call belongs to the probe and at the same time holds it, a circle that would keep
        // both alive if the end of the stage did not break it.
        probe->CallRepeating(1, 1, [keep = probe.Lock()] {});
        // Starts a wait and creates a new probe while the stage is already being taken down. That
        // latecomer must be destroyed as well, hence "Late destroy" below.
        probe->WhenDestroyed = [] { Wait::NextFrame(), Probe("Late"); };
        Stage::Current().LoadScene("Pending");
    }
    Journal.clear();
    RestartStage();
    EXPECT_THAT(Journal, testing::IsSupersetOf({"A quit", "A destroy", "Late destroy"}));
    EXPECT_EQ(LiveObjectCount(), before);
    EXPECT_EQ(LiveCount<GameObject>::Now(), objectsBefore);
    EXPECT_EQ(LiveCount<Component>::Now(), componentsBefore);
}

TEST_F(StageTest, ADestroyedTreeIsFreedASliceAtATimeAndWhollyWithinFrames) {
    const std::size_t before = LiveCount<GameObject>::Now();
    const auto root = GameObject::Create("Root");
    for (int branch = 0; branch < 100; ++branch) {
        const auto child = GameObject::Create("Branch", root);
        for (int leaf = 0; leaf < 20; ++leaf) GameObject::Create("Leaf", child);
    }
    // 2101 objects: the root, 100 branches and 100 times 20 leaves.
    const std::size_t tree = LiveCount<GameObject>::Now() - before;
    root->DestroyObjectNow();
    EXPECT_FALSE(root);

    // Each object freed is freed alone, without waiting for its parent or taking its children along.
    Lifecycle::Current().ReleaseRemains(std::chrono::nanoseconds(0));
    // A budget of zero still frees one full slice, so the remains shrink with each call however
    // little time is left.
    EXPECT_EQ(LiveCount<GameObject>::Now(), before + tree - Lifecycle::ReleaseSlice);
    EXPECT_TRUE(StepUntil([&] { return LiveCount<GameObject>::Now() == before; }, 1));
}

TEST_F(StageTest, AFrameThatHasDoneItsShareOfWorkFreesOnlyOneSlice) {
    const std::size_t before = LiveCount<GameObject>::Now();
    const auto root = GameObject::Create("Root");
    for (int leaf = 0; leaf < 20 * static_cast<int>(Lifecycle::ReleaseSlice); ++leaf) GameObject::Create("Leaf", root);
    const std::size_t tree = LiveCount<GameObject>::Now() - before;
    root->DestroyObjectNow();
    // Posted work runs inside the frame, so these 3 milliseconds count against the share that
    // would otherwise go to freeing objects.
    MainThread::Post([] {
        const auto started = MainThread::ProcessorTime();
        while (MainThread::ProcessorTime() - started < std::chrono::milliseconds(3)) {
        }
    });
    Stage::Current().Step();
    EXPECT_EQ(LiveCount<GameObject>::Now(), before + tree - Lifecycle::ReleaseSlice);
    // A frame with room for it frees more than that.
    Stage::Current().Step();
    // One slice went in the full frame, so falling below two slices means that this frame freed
    // more than one.
    EXPECT_LT(LiveCount<GameObject>::Now(), before + tree - 2 * Lifecycle::ReleaseSlice);
}

TEST_F(StageTest, WhileTheBudgetTimeIsStoppedADestroyedTreeIsFreedInTheFrame) {
    const std::size_t before = LiveCount<GameObject>::Now();
    const auto root = GameObject::Create("Root");
    for (int leaf = 0; leaf < 20 * static_cast<int>(Lifecycle::ReleaseSlice); ++leaf) GameObject::Create("Leaf", root);
    MainThread::StopBudgetTime(true);
    const ScopeGuard restart([] { MainThread::StopBudgetTime(false); });
    root->DestroyObjectNow();
    Stage::Current().Step();
    EXPECT_EQ(LiveCount<GameObject>::Now(), before);
}

TEST_F(StageTest, ChildOrderAndNotices) {
    const auto list = Probe("List");
    const auto a = GameObject::Create("A", list);
    const auto b = GameObject::Create("B", list);
    const auto c = GameObject::Create("C", list);
    c->SetAsFirstSibling();
    // An index past the end puts the child last, which turns C, A, B into C, B, A.
    a->SetSiblingIndex(7);
    EXPECT_THAT(list->Children(), ElementsAre(c, b, a));
    b->SetActive(false);
    a->DestroyObjectNow();
    // One notice each for three creations, two moves, one deactivation and one destruction.
    EXPECT_EQ(list->ChildChanges, 7);
    // C is a child of the list, so this would close a circle in the tree.
    EXPECT_THROW(list->SetParent(c), InvalidOperationError);
}

TEST_F(StageTest, SizesSpreadDownAndTheFirstLayoutIsAnnounced) {
    const auto root = Spawn("{rect: {size: 100}, children: [{rect: {margin: 10}, HookProbe: }]}");
    const auto probe = root->GetComponentInChildren<HookProbe>();
    Step(2);
    // The first layout counts as one resize, and the second frame adds none as nothing has
    // changed.
    EXPECT_EQ(probe->Resizes, 1);

    const auto revision = Stage::Revision();
    root->GetTransform()->SetWidth(100);
    Step();
    EXPECT_EQ(Stage::Revision(), revision);
    root->GetTransform()->SetWidth(300);
    // Sizes are up to date without a step: 300 by 100 less a margin of 10 on each side gives 280
    // by 80.
    EXPECT_EQ(probe->GetTransform()->Size(), Vector2(280, 80));
    EXPECT_EQ(probe->Resizes, 2);
    EXPECT_GT(Stage::Revision(), revision);
}

TEST_F(StageTest, OnlyAChangeOfAnchorsOrSizeResizesWhatLiesBelowAndAPivotTellsItsOwnObject) {
    const struct {
        const char* Change;
        std::function<void(RectTransform&)> Make;
        // The child keeps a margin of 10, so 100 by 60 gives it 80 by 40. With the anchors row the
        // parent spans half the width and the full height of 200 by 100, plus its own 100 by 60:
        // that is 200 by 160, and 180 by 140 for the child.
        Vector2 ChildSize;
        int ParentResizes, ChildResizes;
    } cases[] = {
        {"move", [](RectTransform& t) { t.SetAnchoredPosition({30, -20}); }, {80, 40}, 0, 0},
        {"turn", [](RectTransform& t) { t.SetAngle(30); }, {80, 40}, 0, 0},
        {"scale", [](RectTransform& t) { t.SetLocalScale(2); }, {80, 40}, 0, 0},
        {"pivot", [](RectTransform& t) { t.SetPivot({0, 1}); }, {80, 40}, 1, 0},
        {"size delta", [](RectTransform& t) { t.SetSizeDelta({120, 50}); }, {100, 30}, 1, 1},
        {"anchors", [](RectTransform& t) { t.SetAnchors({0.25f, 0}, {0.75f, 1}); }, {180, 140}, 1, 1},
    };
    for (const auto& each : cases) {
        const auto root = Spawn("{rect: {size: [200, 100]}}");
        const auto parent = Spawn("{rect: {size: [100, 60]}, HookProbe: }", root)->GetComponent<HookProbe>();
        const auto child = Spawn("{rect: {margin: 10}, HookProbe: }", parent)->GetComponent<HookProbe>();
        Step();
        // The first layout has already raised both counters, so only the difference from here on
        // belongs to the change.
        const int parentResizes = parent->Resizes, childResizes = child->Resizes;
        each.Make(*parent->GetTransform());
        EXPECT_EQ(child->GetTransform()->Size(), each.ChildSize) << each.Change;
        EXPECT_EQ(parent->Resizes - parentResizes, each.ParentResizes) << each.Change;
        EXPECT_EQ(child->Resizes - childResizes, each.ChildResizes) << each.Change;
    }
}

TEST_F(StageTest, AMoveIsToldToWhoeverReadTheRevisionsBeforeIt) {
    RectTransform& transform = *Spawn("{rect: {size: 100}}")->GetTransform();
    Step();
    // Widens by 10 each time because setting the same width again is no change and would leave the
    // revisions as they are.
    const auto move = [&] { transform.SetWidth(transform.Size().x + 10); };

    std::uint64_t placement = Stage::PlacementRevision();
    std::uint64_t revision = Stage::Revision();
    Stage::MarkLookChanged();
    move();
    EXPECT_GT(Stage::PlacementRevision(), placement) << "after a change of looks";

    move();
    placement = Stage::PlacementRevision();
    move();
    move();
    // Only the placement revision was read since the previous move. Neither that nor the second
    // move in a row may keep the change from its reader.
    EXPECT_GT(Stage::PlacementRevision(), placement) << "after a read of the placements alone";

    move();
    revision = Stage::Revision();
    move();
    EXPECT_GT(Stage::Revision(), revision) << "after a read of the revision alone";
}

TEST_F(StageTest, PlacementsAreViewsOfOneState) {
    const auto parent = Spawn("{rect: {size: [200, 100], x: 50, scale: 2}}");
    RectTransform& child = *Spawn("{rect: {anchor: top_left, size: [40, 20]}}", parent)->GetTransform();
    EXPECT_EQ(child.LocalPosition(), Vector3(-100, 50, 0));
    // The anchor also sets the pivot to the top left. That corner lies at 50 - 2 * 100 = -150 and
    // 2 * 50 = 100, and the doubled size of 80 by 40 hangs below it, down to 60.
    EXPECT_EQ(child.WorldBounds(), (Rect{-150, 60, 80, 40}));

    // The offsets were (0, -20) and (40, 0). Moving the lower one leaves the upper in place, so
    // the size follows as 40 - 10 by 0 + 30.
    child.SetOffsetMin({10, -30});
    EXPECT_EQ(child.OffsetMax(), Vector2(40, 0));
    EXPECT_EQ(child.Size(), Vector2(30, 30));

    parent->GetTransform()->SetAngle(-270);
    EXPECT_EQ(parent->GetTransform()->Angle(), 90);
    const Vector3 corner = child.WorldCorners()[2];
    // The top right corner is (-60, 50) in the parent. Doubled it is (-120, 100), turned by 90
    // degrees (-100, -120), and shifted by 50 it is (-50, -120).
    EXPECT_LT(glm::distance(corner, Vector3(-50, -120, 0)), 1e-3f);
    child.SetParent(Spawn("{rect: {size: 10, y: 7, scale: 0.5}}"), true);
    EXPECT_LT(glm::distance(child.WorldCorners()[2], corner), 1e-3f);
}

}  // namespace
}  // namespace Velkor
