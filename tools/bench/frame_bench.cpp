// What a frame costs the processor, short of rasterising. At 30 frames a second a frame has 33 ms.

#include "bench/frame_bench.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/clock.h"
#include "engine/assets/assets.h"
#include "engine/controls/scroll_rect.h"
#include "engine/input/event_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"

namespace Velkor::Bench {
namespace {

constexpr int RowCount = 200;

std::vector<std::filesystem::path> BenchAssetRoots() {
    std::vector<std::filesystem::path> roots = AssetRoots();
    roots.emplace_back(QUILLO_FIXTURE_ASSETS);
    return roots;
}

/// A screen that is one list. Each row has a background, two icons and two labels in a layout of its own.
class ListScreen {
public:
    explicit ListScreen(int rows) : List(Instantiate<ScrollRect>("templates/fixture_list")) {
        for (int row = 0; row < rows; ++row)
            AddRow()->GetComponentInChildren<TextLabel>()->SetText(fmt::format("Player {}", row));
        Frame();
        Frame();
    }

    Handle<GameObject> AddRow() const { return Instantiate("templates/fixture_row", List->Content); }

    void Frame() {
        Clock_.Advance(Stage_.FrameInterval());
        Stage_.Step();
        if (Renderer::Current().NeedsFrame()) benchmark::DoNotOptimize(&Renderer::Current().BuildFrame());
    }

private:
    VirtualClock Clock_;
    Stage Stage_{BenchAssetRoots()};

public:
    const Handle<ScrollRect> List;
};

void StillListFrame(benchmark::State& state) {
    ListScreen screen(RowCount);
    for (auto _ : state) screen.Frame();
}

void DraggedListFrame(benchmark::State& state) {
    ListScreen screen(RowCount);
    screen.List->SetVerticalNormalizedPosition(0.5f);
    EventSystem::Current().Feed(PointerInput{PointerInput::Action::Down, {375, 100}});
    int frame = 0;
    for (auto _ : state) {
        const auto y = static_cast<float>(100 + std::abs(++frame % 100 - 50) * 20);
        EventSystem::Current().Feed(PointerInput{PointerInput::Action::Move, {375, y}});
        screen.Frame();
    }
}

void FrameThatChangesOneRow(benchmark::State& state) {
    ListScreen screen(RowCount);
    const Handle<TextLabel> label = screen.List->GetComponentInChildren<TextLabel>();
    int frame = 0;
    for (auto _ : state) {
        label->SetText(std::to_string(++frame));
        screen.Frame();
    }
}

void CloneRow(benchmark::State& state) {
    ListScreen screen(1);
    for (auto _ : state) {
        const Handle<GameObject> row = screen.AddRow();
        state.PauseTiming();
        row->DestroyObjectNow();
        screen.Frame();
        state.ResumeTiming();
    }
}

void FillListAndShowIt(benchmark::State& state) {
    ListScreen screen(0);
    for (auto _ : state) {
        for (int row = 0; row < RowCount; ++row) screen.AddRow();
        screen.Frame();
        state.PauseTiming();
        screen.List->Content->DestroyChildren();
        screen.Frame();
        state.ResumeTiming();
    }
}

/// A page of the game copied while it waits off the screen, as pages are made ahead of the tap that shows them.
void ClonePage(benchmark::State& state, const char* page) {
    ListScreen screen(0);
    const Handle<GameObject> shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    const Handle<GameObject> original = Assets::LoadTemplate(page);
    for (auto _ : state) {
        const Handle<GameObject> copy = Instantiate(original, shelf);
        state.PauseTiming();
        copy->DestroyObjectNow();
        screen.Frame();
        state.ResumeTiming();
    }
}

BENCHMARK(StillListFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DraggedListFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameThatChangesOneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(CloneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillListAndShowIt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClonePage, Home, "templates/home/home_page")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ClonePage, Ranking, "templates/ranking/page")->Unit(benchmark::kMicrosecond);

}  // namespace

int RunEngineBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace Velkor::Bench
