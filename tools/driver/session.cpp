#include "driver/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/lists.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/threads.h"
#include "driver/processor_wait.h"
#include "driver/stack_trace.h"
#include "driver/view.h"
#include "engine/audio/audio_source.h"
#include "engine/input/event_system.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "platform/desktop/simulated_phone.h"

namespace Velkor::Drive {
namespace {

constexpr std::size_t DeepestInclude = 16;
// Generous, since a sanitized build on a busy machine is many times slower than a player's; only a hang comes near it.
constexpr std::chrono::seconds LongestBackgroundWork(120);
// In a window it is real time, which a sanitized build on a busy machine stretches many times too.
constexpr TimeSpan LongestStart = TimeSpan::FromSeconds(120);

}  // namespace

Session::Session(Options options) : Options_(std::move(options)) {
    if (Options_.Data.empty()) Options_.Data = TemporaryData_.emplace().Path();
    if (!Options_.InWindow) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Options_.InWindow && !Options_.RealTime) Clock_.emplace();
    Random::Shared() = Random(Options_.Seed);
    Phone_ = New<Platform::SimulatedPhone>(
        Options_.Data, Platform::PhoneOptions{.Locale = Options_.Language, .CultureName = Options_.CultureName});
    if (!Options_.Server.empty()) Phone_->SetServerUrl(Options_.Server);
    Host_ = MakeHost(Options_);
}

Session::~Session() {
    Stop();
}

bool Session::Play(const std::vector<ScriptLine>& script) {
    try {
        Run(script);
        Finish();
        return true;
    } catch (const std::exception& error) {
        Report(error.what());
        return false;
    }
}

void Session::Include(const std::filesystem::path& file) {
    if (Running_.size() > DeepestInclude) throw CommandError("the scripts include each other");
    const std::filesystem::path path = Running_.back().File.parent_path() / file;
    Run(ParseScript(Files::Read(path), path));
}

void Session::RunLine(std::string text) {
    Run({{Running_.back().File, Running_.back().Number, std::move(text)}});
}

void Session::Settle() {
    bool settled = false;
    RunBetweenFrames([this, &settled] {
        settled = MainThread::Settle(LongestBackgroundWork, [this] { return Host_ && Host_->IsWithholdingAnswers(); });
    });
    if (!settled) throw CommandError("work in the background does not end");
}

void Session::RunBetweenFrames(const std::function<void()>& run) {
    // Only running what was posted counts: while the thread waits for work to come, it wakes now and then to look at
    // the queue and the server, and that is the driver's doing, which takes longer the longer the work takes to come.
    const std::chrono::nanoseconds workedBefore = MainThread::PostedWorkTime();
    const std::chrono::nanoseconds waitedBefore = WaitSoFar();
    run();
    WorkBetweenFrames_ += MainThread::PostedWorkTime() - workedBefore;
    WaitBetweenFrames_ += WaitSoFar() - waitedBefore;
}

std::chrono::nanoseconds Session::WaitSoFar() const {
    // Reading it opens a file, several times a frame, which a game in a window that is measured at rest must not pay
    // for when nobody counts its frames.
    return FrameWatchers_.empty() ? std::chrono::nanoseconds() : ProcessorWait();
}

void Session::Run(const std::vector<ScriptLine>& script) {
    for (const ScriptLine& line : script) {
        Running_.push_back(line);
        Arguments arguments(line.Text);
        const Command& command = TakeCommand(arguments);
        Start(command.Needed);
        command.Run(*this, arguments);
        arguments.ExpectEnd();
        CheckErrors();
        Running_.pop_back();
    }
}

void Session::Start(Needs needed) {
    if (Stage_ || needed == Needs::Nothing) return;
    const bool bootsGame = needed == Needs::Game && Options_.Scene.empty();
    if (bootsGame && !Host_) throw CommandError("this program holds no game; use --scene or show");

    std::vector<std::filesystem::path> assetRoots = Options_.Assets;
    Lists::Append(assetRoots, AssetRoots());
    Stage_.emplace(assetRoots);
    // The phone's speaker: a script waits for a sound or a song as for anything else that the phone records. The game
    // starts none while its sounds or its music are off, and music starts silent to fade in.
    Audio::ClipStarted().Add(
        [phone = Phone_](const Ref<AudioClip>& clip, float) { phone->Record().Add("sound", clip->Name); });
    for (const StageWatcher& watcher : StageWatchers_) watcher(*Stage_);
    Screen::Current().SetSize(Options_.Size);
    Renderer::Current().CheckFrames(Options_.ChecksFrames);
    if (Options_.InWindow) {
        Window_ = New<Window>("Quillo", Options_.Size);
        Window_->Input.Add(Bind(&EventSystem::Current(), &EventSystem::Feed));
    }
    Phone_->StartApp();
    if (bootsGame) Host_->StartGame();
    if (!Options_.Scene.empty()) Stage_->LoadScene(Options_.Scene);
    Step();
    // Commands may rely on the boot having begun.
    if (bootsGame) {
        WaitFor(LongestStart, [this]() -> std::optional<std::string> {
            if (Host_->IsStarting()) return "the game's first scene has not loaded";
            return std::nullopt;
        });
    }
}

void Session::Stop() {
    if (!Stage_) return;
    Stage_->SetPaused(true);
    if (!Host_ || !Host_->IsWithholdingAnswers()) MainThread::Settle();
    Window_ = nullptr;
    Stage_.reset();
}

void Session::Finish() {
    if (Options_.InWindow && Options_.KeepsWindowOpen) {
        Start(Needs::Game);
        PlayOn();
    }
    CheckErrors();
    Stop();
    CheckErrors();
    for (const ExpectedError& expected : ExpectedErrors_) {
        if (!expected.Came)
            throw CommandError(fmt::format("the error \"{}\" was announced but never came", expected.Text));
    }
}

void Session::PlayOn() {
    while (!Stage_->IsQuitRequested()) {
        AwaitFrameTime(Stage_->FrameInterval());
        KeepRealPace();
        Stage_->Step();
    }
}

void Session::Step() {
    const TimeSpan frame = Stage_->FrameInterval();
    if (Clock_ && !PacedAt_) {
        Settle();
        Clock_->Advance(frame);
    } else {
        AwaitFrameTime(frame);
        KeepRealPace();
    }
    const std::chrono::nanoseconds waitedBefore = WaitSoFar();
    const auto started = std::chrono::steady_clock::now();
    Stage_->Step();
    const auto took = std::chrono::steady_clock::now() - started;
    const std::chrono::nanoseconds waited = WaitSoFar() - waitedBefore;
    const std::chrono::nanoseconds workedBetween = std::exchange(WorkBetweenFrames_, {});
    const std::chrono::nanoseconds waitedBetween = std::exchange(WaitBetweenFrames_, {});
    for (const FrameWatcher& watcher : FrameWatchers_)
        watcher(took + workedBetween + waitedBetween, waited + waitedBetween);
    if (Options_.ChecksFrames && !Window_) DrawFrame();
    CheckErrors();
}

void Session::DrawFrame() {
    Renderer& renderer = Renderer::Current();
    if (!renderer.NeedsFrame()) return;
    const int unlikeBefore = renderer.FramesUnlikeWhole();
    renderer.DrawFrame({0, 0});
    if (renderer.FramesUnlikeWhole() == unlikeBefore) return;
    SaveShot(fmt::format("unlike-{}.png", Time::FrameCount()));
    throw CommandError(
        fmt::format("frame {} repainted what changed unlike the same frame painted whole", Time::FrameCount()));
}

void Session::AwaitFrameTime(TimeSpan frame) {
    using SteadyClock = std::chrono::steady_clock;
    const auto interval =
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(frame.TotalSeconds()));
    FrameDue_ = std::max(FrameDue_ + interval, SteadyClock::now());
    RunBetweenFrames([this] { MainThread::RunUntil(FrameDue_); });
    if (!Window_) return;
    // A window's frame loop takes its events in each frame. Their processor time is two system calls to read, the
    // first of them right after the thread wakes, which a game in a window that is measured at rest must not pay for
    // when nobody counts its frames.
    if (FrameWatchers_.empty()) return Window_->PollEvents();
    const std::chrono::nanoseconds workedBefore = MainThread::ProcessorTime();
    Window_->PollEvents();
    WorkBetweenFrames_ += MainThread::ProcessorTime() - workedBefore;
}

void Session::RunFor(TimeSpan span) {
    const Stopwatch watch = Stopwatch::StartNew();
    while (watch.Elapsed() < span) Step();
}

void Session::WaitFor(TimeSpan limit, const Obstacle& obstacle) {
    const Stopwatch watch = Stopwatch::StartNew();
    while (const std::optional<std::string> found = obstacle()) {
        if (watch.Elapsed() >= limit) throw CommandError(fmt::format("{}, after {} s", *found, limit.TotalSeconds()));
        Step();
    }
}

void Session::FollowRealTime() {
    Clock_.emplace(Clock::UtcNow(), Clock::Monotonic());
    PacedAt_ = std::chrono::steady_clock::now();
}

void Session::KeepRealPace() {
    if (!PacedAt_) return;
    // Ticks are of 100 ns; what is left over waits for the next frame.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto passed = std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - *PacedAt_);
    Clock_->Advance(TimeSpan::FromTicks(passed.count()));
    *PacedAt_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(passed);
}

void Session::MoveClock(TimeSpan span) {
    if (!Clock_) FollowRealTime();
    Settle();
    span < TimeSpan::Zero() ? Clock_->SetUtcNow(Clock_->UtcNow() + span) : Clock_->Advance(span);
    if (Stage_) Step();
}

void Session::ExpectError(std::string text) {
    ExpectedErrors_.push_back({std::move(text)});
}

void Session::CheckErrors() {
    Console_.TakeInfos();
    std::string unannounced;
    for (const std::string& error : Console_.TakeErrors()) {
        bool announced = false;
        for (ExpectedError& expected : ExpectedErrors_) {
            if (Strings::Contains(error, expected.Text)) announced = expected.Came = true;
        }
        if (!announced) unannounced += "\n" + error;
    }
    if (!unannounced.empty()) throw CommandError("an error was logged:" + unannounced);
}

void Session::SaveShot(const std::filesystem::path& file) const {
    const std::filesystem::path path = std::filesystem::absolute(Options_.Out / file);
    Renderer::Current().SaveScreenshot(path);
    fmt::print("{}\n", path.string());
}

void Session::Report(const std::string& problem) const {
    if (Stage_) {
        try {
            fmt::print("{}", View().Tree());
            SaveShot("failure.png");
        } catch (const std::exception& error) {
            fmt::print("No picture: {}\n", error.what());
        }
    }
    // The reason comes last, where a long tree cannot push it out of sight.
    std::fflush(stdout);
    for (const ScriptLine& line : Running_)
        fmt::print(stderr, "{}:{}: {}\n", line.File.string(), line.Number, line.Text);
    fmt::print(stderr, "FAILED: {}\n", WithSourceLines(problem));
}

}  // namespace Velkor::Drive
