/*
 * Plays one driver script in a session and prints its figures, or draws a single empty frame and
 * prints the memory held after it. The public play functions differ in the clock they hand to
 * `Play`, which derives the session's options from it and decides whether the meter listens. The
 * meter is set up before the session, and its report waits until the script has succeeded.
 */
#include "bench/measured_play.h"

#include <fmt/format.h>

#include "base/files.h"
#include "bench/game_meter.h"
#include "bench/process_figures.h"
#include "driver/session.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace Velkor::Bench {
namespace {

// Virtual is the case in which neither `InWindow` nor `RealTime` is set; Window sets the first
// alone.
enum class Clock { Virtual, Real, Window };

int Play(const std::filesystem::path& script, const std::filesystem::path& data, std::uint64_t seed, Clock clock,
         const std::filesystem::path& frameLog = {}) {
    const auto meter = New<GameMeter>();
    // A log that cannot be opened throws here, before any session has started.
    if (!frameLog.empty()) meter->LogFramesTo(frameLog);
    SetMeter(meter);
    Drive::Session session(Drive::Options{.Data = data,
                                          .Seed = seed,
                                          .Out = data / "pictures",
                                          .InWindow = clock == Clock::Window,
                                          .KeepsWindowOpen = false,
                                          .RealTime = clock == Clock::Real});
    // A window draws its own frames, and a meter that drew them again would double their cost.
    if (clock != Clock::Window) {
        // A restart brings a new stage, whose first frame opens the game's first screen.
        session.WatchStages([meter](Stage& stage) { meter->OnStage(stage); });
        // Both callbacks must be in place before `Play`, or the meter would miss the first stage
        // and its opening scene.
        session.WatchFrames(
            [meter](std::chrono::nanoseconds took, std::chrono::nanoseconds waited) { meter->OnFrame(took, waited); });
    }
    std::vector<Drive::ScriptLine> lines = Drive::ParseScript(Files::Read(script), script);
    // Whatever the script was, the game is still running when it ends.
    lines.push_back({script, 0, "bench memory"});
    // A script that fails returns before the report, so a run cut short prints none of the meter's
    // figures.
    if (!session.Play(lines)) return 1;
    meter->Report();
    return 0;
}

}  // namespace

int PlayMeasured(const std::filesystem::path& script, const std::filesystem::path& data, std::uint64_t seed,
                 const std::filesystem::path& frameLog) {
    return Play(script, data, seed, Clock::Virtual, frameLog);
}

int PlayMeasuredInRealTime(const std::filesystem::path& script, const std::filesystem::path& data, std::uint64_t seed) {
    return Play(script, data, seed, Clock::Real);
}

int PlayMeasuredInWindow(const std::filesystem::path& script, const std::filesystem::path& data, std::uint64_t seed) {
    return Play(script, data, seed, Clock::Window);
}

int MeasureEmptyWindow() {
    Stage stage;
    Screen::Current().SetSize(Screen::ReferenceSize);
    // The size is set before this draw and the memory is read after it, so the figure includes
    // what drawing the frame allocated.
    Renderer::Current().DrawFrame({0, 0});
    fmt::print("bench: memory {}\n", ResidentKilobytes());
    return 0;
}

}  // namespace Velkor::Bench
