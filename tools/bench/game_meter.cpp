#include "bench/game_meter.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/errors.h"
#include "driver/processor_wait.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace Velkor::Bench {
namespace {

Ref<GameMeter> current;

GameMeter::Milliseconds Percentile(std::vector<GameMeter::Milliseconds> values, double share) {
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

}  // namespace

GameMeter& Meter() {
    if (!current) throw InvalidOperationError("This process measures nothing.");
    return *current;
}

void SetMeter(Ref<GameMeter> meter) {
    current = std::move(meter);
}

void GameMeter::OnStage(Stage& stage) {
    stage.SceneLoaded.Add(Bind(this, &GameMeter::OnSceneLoaded));
    if (!FrameLog_) return;
    for (std::size_t phase = 0; phase <= static_cast<std::size_t>(FramePhase::FrameEnd); ++phase)
        stage.Phase(static_cast<FramePhase>(phase)).Add(Bind(this, [this, phase] { OnPhase(phase); }));
}

void GameMeter::LogFramesTo(const std::filesystem::path& file) {
    FrameLog_.reset(std::fopen(file.c_str(), "w"));
    if (!FrameLog_) throw IoError(fmt::format("Cannot write the frames to {}.", file.string()));
}

void GameMeter::OnPhase(std::size_t phase) {
    // A scene that loads lays itself out before the frame's input, and a first layout runs twice: the frame begins
    // with its input, and the first layout after that is the one that begins the frame's.
    if (phase == static_cast<std::size_t>(FramePhase::Input)) PhaseStarts_.clear();
    if (PhaseStarts_.size() > phase) return;
    PhaseStarts_.resize(phase + 1);
    PhaseStarts_[phase] = Clock::now();
}

void GameMeter::RecordFrame(const std::string& screen, Milliseconds work, Milliseconds took, Milliseconds built,
                            Clock::time_point stepped) {
    // The stretches run through the phases to the end of the step; one whose phase did not run this frame is left
    // blank. What ran before the first phase, since the last frame, is the rest of the time that the frame took.
    PhaseStarts_.resize(static_cast<std::size_t>(FramePhase::FrameEnd) + 1);
    std::vector<std::optional<Milliseconds>> stretches;
    for (std::size_t phase = 0; phase < PhaseStarts_.size(); ++phase) {
        const Clock::time_point from = PhaseStarts_[phase];
        const Clock::time_point to = phase + 1 < PhaseStarts_.size() ? PhaseStarts_[phase + 1] : stepped;
        const bool ran = from != Clock::time_point() && to != Clock::time_point();
        stretches.push_back(ran ? std::optional<Milliseconds>(to - from) : std::nullopt);
    }
    Milliseconds phases{0};
    for (const auto& stretch : stretches) phases += stretch.value_or(Milliseconds{0});
    std::string line = fmt::format("{} {} {:.3f} {:.3f} {:.3f}", FrameNumber_, screen.empty() ? "-" : screen,
                                   work.count(), took.count(), built.count());
    const auto seconds = [](Clock::time_point at) {
        return std::chrono::duration<double>(at.time_since_epoch()).count();
    };
    const auto ended = stepped + std::chrono::duration_cast<Clock::duration>(built);
    line += fmt::format(" {:.6f} {:.6f}", seconds(ended - std::chrono::duration_cast<Clock::duration>(took)),
                        seconds(ended));
    line += fmt::format(" {:.3f}", std::max(took - built - phases, Milliseconds{0}).count());
    for (const auto& stretch : stretches) line += stretch ? fmt::format(" {:.3f}", stretch->count()) : " -";
    fmt::print(FrameLog_.get(), "{}\n", line);
    PhaseStarts_.clear();
}

void GameMeter::OnFrame(std::chrono::nanoseconds took, std::chrono::nanoseconds waited) {
    Stage& stage = Stage::Current();
    Renderer& renderer = Renderer::Current();
    ++FrameNumber_;
    const auto stepped = Clock::now();
    Milliseconds built{0};
    if (renderer.NeedsFrame()) {
        const std::chrono::nanoseconds waitedBefore = Drive::ProcessorWait();
        const auto started = Clock::now();
        const std::size_t drawCalls = renderer.BuildFrame().Batches.size();
        built = Clock::now() - started;
        took += std::chrono::duration_cast<std::chrono::nanoseconds>(built);
        waited += Drive::ProcessorWait() - waitedBefore;
        // Rasterising is left out of the frame's work, but the pictures it uploads take memory.
        renderer.DrawBuiltFrame({0, 0});
        // Before the game's first scene loads only the stage's empty one is there, with no name to file it under.
        const std::string& scene = stage.Scenes().back()->Name;
        if (!scene.empty()) MostDrawCalls_[scene] = std::max(MostDrawCalls_[scene], drawCalls);
    }

    // What other programs on the machine held the processor for is not the frame's work, but it is kept in view.
    const Milliseconds work = took - std::min(waited, took);
    const std::vector<std::string> loaded = std::exchange(LoadedThisFrame_, {});
    if (FrameLog_) RecordFrame(loaded.empty() ? Screen_ : "open:" + loaded.front(), work, took, built, stepped);
    for (const std::string& scene : loaded) {
        auto& [slowest, onTheClock] = SlowestOpening_[scene];
        if (work < slowest) continue;
        slowest = work;
        onTheClock = took;
    }
    if (loaded.empty() && !Screen_.empty()) {
        ScreenFrames_[Screen_].push_back(work);
        ScreenWallFrames_[Screen_].push_back(took);
    }
}

void GameMeter::OnSceneLoaded(Handle<Scene> scene) {
    LoadedThisFrame_.push_back(scene->Name);
}

void GameMeter::Report() const {
    for (const auto& [screen, frames] : ScreenFrames_) {
        fmt::print("bench: frame {} {:.3f} {:.3f} {}\n", screen, Percentile(frames, 0.99).count(),
                   Percentile(frames, 0.5).count(), frames.size());
    }
    for (const auto& [screen, frames] : ScreenWallFrames_)
        fmt::print("bench: wall {} {:.3f}\n", screen, Percentile(frames, 0.99).count());
    for (const auto& [scene, slowest] : SlowestOpening_)
        fmt::print("bench: open {} {:.3f} {:.3f}\n", scene, slowest.first.count(), slowest.second.count());
    for (const auto& [scene, most] : MostDrawCalls_) fmt::print("bench: draws {} {}\n", scene, most);
    std::fflush(stdout);
    if (FrameLog_) std::fflush(FrameLog_.get());
}

}  // namespace Velkor::Bench
