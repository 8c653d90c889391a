#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "engine/scene/scene.h"

namespace Velkor {
class Stage;
}

namespace Velkor::Bench {

/// Watches the frames of a driver's session and draws them, as a window would, off screen. It keeps what each frame
/// cost the main thread short of rasterising, under the screen that the script names, what the frames in which a
/// scene loaded cost, and how many draw calls the pictures of each scene on top took. A frame's work leaves out the
/// time in which its thread waited for a processor that another program held; the time it took on the clock is kept
/// beside it.
class GameMeter final : public virtual Object {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;
    using Clock = std::chrono::steady_clock;

    /// Listens to a new stage, before the frame in which its first scene loads.
    void OnStage(Stage& stage);
    void OnFrame(std::chrono::nanoseconds took, std::chrono::nanoseconds waited);

    /// The frames that follow are this screen's, unless a scene loads in them: those count as its opening.
    void SetScreen(std::string name) { Screen_ = std::move(name); }

    /// Writes a line for each frame to `file`: its number, screen, work, time on the clock, time spent building its
    /// draw list, when it began and ended, and how long each phase of its step took.
    void LogFramesTo(const std::filesystem::path& file);

    /// Prints a `bench:` line for each figure, for the benchmark that started this process.
    void Report() const;

private:
    void OnSceneLoaded(Handle<Scene> scene);
    void OnPhase(std::size_t phase);
    void RecordFrame(const std::string& screen, Milliseconds work, Milliseconds took, Milliseconds built,
                     Clock::time_point stepped);

    std::string Screen_;
    std::vector<std::string> LoadedThisFrame_;
    std::map<std::string, std::vector<Milliseconds>> ScreenFrames_;
    std::map<std::string, std::vector<Milliseconds>> ScreenWallFrames_;
    /// The work of each scene's slowest opening, and the time on the clock that it took.
    std::map<std::string, std::pair<Milliseconds, Milliseconds>> SlowestOpening_;
    std::map<std::string, std::size_t> MostDrawCalls_;
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    /// Where each frame is written, if anywhere, with when each phase of the current one began.
    std::unique_ptr<std::FILE, FileCloser> FrameLog_;
    std::vector<Clock::time_point> PhaseStarts_;
    std::size_t FrameNumber_ = 0;
};

/// The meter of this process's session.
GameMeter& Meter();
void SetMeter(Ref<GameMeter> meter);

}  // namespace Velkor::Bench
