#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/console.h"
#include "base/files.h"
#include "driver/command.h"
#include "driver/host.h"
#include "engine/scene/stage.h"

namespace Velkor {
class Window;
}

namespace Velkor::Platform {
class SimulatedPhone;
}

namespace Velkor::Drive {

/// One run of a script: the stage, its clock, its phone and its host.
class Session {
public:
    /// Says what stands in the way, or nothing once the way is free.
    using Obstacle = std::function<std::optional<std::string>()>;
    /// Hears of each frame once it has run: how long it took this thread, and how much of that the thread spent waiting
    /// for a processor that others held. What the thread ran between this frame and the one before, posted work and
    /// continuations, counts as this frame's, since in a window it runs in the frame loop and delays this frame.
    using FrameWatcher = std::function<void(std::chrono::nanoseconds took, std::chrono::nanoseconds waited)>;
    /// Hears of each new stage before its first frame, in which the game's first scene loads.
    using StageWatcher = std::function<void(Stage& stage)>;

    explicit Session(Options options);
    ~Session();

    /// Plays a whole script and ends the stage. On a failure it reports the line, the tree and a picture.
    bool Play(const std::vector<ScriptLine>& script);

    const Options& GetOptions() const { return Options_; }
    /// Throws CommandError when the host is of another class.
    template <class T>
    T& Host() const {
        if (!Host_.Is<T>()) throw CommandError("this command needs the game");
        return *Host_.As<T>();
    }

    /// Runs the commands of a file, which is looked for beside the script that names it.
    void Include(const std::filesystem::path& file);
    /// Runs one command, as if it stood in the place of the present one.
    void RunLine(std::string text);

    /// Lets the workers and the network finish, moves the clock by one frame and runs that frame. On the real clock it
    /// waits for the frame's time instead.
    void Step();
    void WatchFrames(FrameWatcher watcher) { FrameWatchers_.push_back(std::move(watcher)); }
    void WatchStages(StageWatcher watcher) { StageWatchers_.push_back(std::move(watcher)); }
    void RunFor(TimeSpan span);
    /// Runs frames until there is no obstacle, and fails with the last one when the time is up.
    void WaitFor(TimeSpan limit, const Obstacle& obstacle);
    /// Moves the clock with no frames in between. Going back only sets the calendar. A game on the real clock takes a
    /// clock of its own at the first move, which then keeps the real time's pace.
    void MoveClock(TimeSpan span);
    /// Ends the stage, as closing the game does. The next command that needs one starts a new one.
    void Stop();

    /// From now on errors that hold this text do not fail the script, and at least one of them must come.
    void ExpectError(std::string text);
    /// Saves the screen under the output folder and prints where.
    void SaveShot(const std::filesystem::path& file) const;

private:
    struct ExpectedError {
        std::string Text;
        bool Came = false;
    };

    void Run(const std::vector<ScriptLine>& script);
    void Start(Needs needed);
    void Finish();
    /// The player plays on in the window until closing it. Frames come as the script's do, so that a clock that the
    /// script moved keeps the real time's pace, without which the game's timers and the phone's polls would stand
    /// still.
    void PlayOn();
    /// Waits for the workers and the network, but not for an answer that only the passing of time will bring.
    void Settle();
    void AwaitFrameTime(TimeSpan frame);
    /// On the real clock: from now on the game's clock keeps the real time's pace, and can be moved ahead as well.
    void FollowRealTime();
    void KeepRealPace();
    /// Builds and draws the frame, as a window would, and fails when it is unlike the same frame painted whole.
    void DrawFrame();
    /// Runs what the main thread does between frames, and counts the posted work that it ran against the next frame.
    void RunBetweenFrames(const std::function<void()>& run);
    /// How long the thread has waited for a processor, for those who watch frames; zero without them.
    std::chrono::nanoseconds WaitSoFar() const;
    void CheckErrors();
    void Report(const std::string& problem) const;

    Options Options_;
    ConsoleCapture Console_;
    std::optional<TemporaryFolder> TemporaryData_;
    std::optional<VirtualClock> Clock_;
    /// When the clock follows the real time: the real moment that it last caught up with.
    std::optional<std::chrono::steady_clock::time_point> PacedAt_;
    Ref<Platform::SimulatedPhone> Phone_;
    Ref<IHost> Host_;
    std::optional<Stage> Stage_;
    Ref<Window> Window_;
    std::vector<ExpectedError> ExpectedErrors_;
    std::vector<FrameWatcher> FrameWatchers_;
    std::vector<StageWatcher> StageWatchers_;
    std::chrono::steady_clock::time_point FrameDue_;
    /// The processor time that the main thread spent since the last frame on what it ran between frames, and the
    /// time it spent waiting for a processor meanwhile.
    std::chrono::nanoseconds WorkBetweenFrames_{};
    std::chrono::nanoseconds WaitBetweenFrames_{};
    /// The line that is running, after those that included it.
    std::vector<ScriptLine> Running_;
};

}  // namespace Velkor::Drive
