#include "bench/game_meter.h"

#include <fmt/format.h>

#include <algorithm>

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
}

void GameMeter::OnFrame(std::chrono::nanoseconds took, std::chrono::nanoseconds waited) {
    Stage& stage = Stage::Current();
    Renderer& renderer = Renderer::Current();
    if (renderer.NeedsFrame()) {
        const std::chrono::nanoseconds waitedBefore = Drive::ProcessorWait();
        const auto started = std::chrono::steady_clock::now();
        const std::size_t drawCalls = renderer.BuildFrame().Batches.size();
        took += std::chrono::steady_clock::now() - started;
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
}

}  // namespace Velkor::Bench
