// What a frame costs the processor, short of rasterising. At 30 frames a second a frame has 33 ms.

#include "bench/frame_bench.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "base/clock.h"
#include "engine/assets/assets.h"
#include "engine/controls/scroll_rect.h"
#include "engine/input/event_system.h"
#include "engine/render/canvas.h"
#include "engine/render/painter.h"
#include "engine/render/part_composer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"
#include "engine/text/text_painter.h"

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

/// A line of glyphs to be made on the processor over what lies beneath it, as a long answer that slides through its
/// box is in every frame at rest: upright quads a texel to a pixel, each reading its own copy of the atlas's texels,
/// white and as opaque as their coverage: ink scattered over the whole box, or shaped as a letter's is, a ring with
/// clear texels around it and in it.
class GlyphLine {
public:
    static constexpr int AtlasSide = 2048;
    static constexpr glm::ivec2 Glyph{20, 28};
    static constexpr int Glyphs = 12;
    static constexpr int Channels = 4;

    explicit GlyphLine(bool isShaped = false) : IsShaped_(isShaped) {
        const Shader& plain = *Shader::Find("UI/Default");
        DrawItem& item = List.Items.emplace_back();
        item.ShaderIndex = static_cast<float>(plain.Index);
        item.Source = DrawItem::AtlasSource;
        item.SpriteRect = {0, 0, 1, 1};
        item.Clip = {0, 0, 1e5f, 1e5f};
        const int color = plain.FindProperty(PropertyId("_Color"))->Slot;
        std::fill_n(item.Properties.begin() + color, 4, 1.f);
        Composer.StartAtlas(AtlasSide);
        for (int glyph = 0; glyph < Glyphs; ++glyph) AddGlyph(glyph);
    }

    /// Whether the copies hold all that the triangles read.
    bool IsHeld() const {
        return std::ranges::all_of(Triangles, [&](std::uint32_t first) {
            return Composer.Holds(PartComposer::TexelsRead(List, first, AtlasSide));
        });
    }

    DrawList List;
    std::vector<std::uint32_t> Triangles;
    PartComposer Composer;
    const PixelArea Area{{0, 0}, {Glyphs * (Glyph.x - 2) + 2, Glyph.y}};

private:
    void AddGlyph(int glyph) {
        // The sampling at a glyph's edges reads the texels around it too, which the atlas holds for it.
        const glm::ivec2 texel(2 + glyph * (Glyph.x + 4), 2);
        const PartComposer::TexelBox box{texel - 2, texel + Glyph + 2};
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(box.Pixels() * Channels));
        for (auto pixel = texels.begin(); pixel != texels.end(); pixel += Channels) {
            Coverage_ = Coverage_ * 1103515245u + 12345u;
            const int place = static_cast<int>(pixel - texels.begin()) / Channels;
            const Vector2 centre(static_cast<float>(place % box.Size().x) + 0.5f,
                                 static_cast<float>(place / box.Size().x) + 0.5f);
            const float reach = glm::length((centre - Vector2(box.Size()) * 0.5f) / (Vector2(Glyph) * 0.35f));
            const bool isInk = IsShaped_ ? reach > 0.55f && reach < 1.f : (Coverage_ >> 16) % 3 != 0;
            std::fill_n(pixel, Channels,
                        static_cast<std::uint8_t>(isInk ? (Coverage_ >> 24) | (IsShaped_ ? 1u : 0u) : 0));
        }
        Composer.Keep(box, std::move(texels));

        // Neighbours overlap a little, as glyphs' rims do.
        const Vector2 at(static_cast<float>(glyph * (Glyph.x - 2)), 0);
        const auto first = static_cast<std::uint32_t>(List.Vertices.size());
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            const Vector2 uv = (Vector2(texel) + corner * Vector2(Glyph)) / static_cast<float>(AtlasSide);
            List.Vertices.push_back({at + corner * Vector2(Glyph), {uv, 0, 0}, {}, {}, {40, 20, 60, 255}, 0});
        }
        for (const std::uint32_t index : {0U, 1U, 2U, 2U, 3U, 0U}) List.Indices.push_back(first + index);
        for (const std::uint32_t triangle : {6U, 3U})
            Triangles.push_back(static_cast<std::uint32_t>(List.Indices.size()) - triangle);
    }

    bool IsShaped_ = false;
    std::uint32_t Coverage_ = 1;
};

/// With AVX2 when the argument is 1, with the plain loops when it is 0; the ink scattered, or shaped as letters.
void ComposeLine(benchmark::State& state, bool isShaped) {
    GlyphLine line(isShaped);
    if (!line.IsHeld()) return state.SkipWithError("A glyph's texels are not held.");
    line.Composer.UseWideInstructions(state.range(0) != 0);
    const std::vector<std::uint8_t> under(static_cast<std::size_t>(line.Area.Pixels() * GlyphLine::Channels), 128);
    std::vector<std::uint8_t> pixels;
    for (auto _ : state) {
        pixels = under;
        line.Composer.Compose(line.List, line.Triangles, line.Area, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * line.Area.Pixels());
}
void ComposeLineOfGlyphs(benchmark::State& state) {
    ComposeLine(state, false);
}
void ComposeLineOfLetters(benchmark::State& state) {
    ComposeLine(state, true);
}

/// Twinkles turned on the processor over what lies beneath them, as those beside a rare answer are in every frame at
/// rest: a star in a clear square, filtered, one over another. With the argument 1 they turn a degree further each
/// time, as on the screen, whose rows then differ from one time to the next; with 0 they are drawn the same every time.
void ComposeTurnedTwinkles(benchmark::State& state) {
    constexpr int AtlasSide = 2048;
    constexpr int Side = 40;
    constexpr int Channels = 4;
    constexpr int Twinkles = 6;
    const bool isTurning = state.range(0) != 0;
    const Shader& plain = *Shader::Find("UI/Default");
    DrawItem item;
    item.ShaderIndex = static_cast<float>(plain.Index);
    item.Source = DrawItem::AtlasSource;
    item.SpriteRect = Vector4(8, 8, 8 + Side, 8 + Side) / static_cast<float>(AtlasSide);
    item.Clip = {0, 0, 1e5f, 1e5f};
    std::fill_n(item.Properties.begin() + plain.FindProperty(PropertyId("_Color"))->Slot, 4, 1.f);
    PartComposer composer;
    composer.StartAtlas(AtlasSide);
    // A star of four thin points, whose texels are clear but for them.
    const PartComposer::TexelBox box{glm::ivec2(6), glm::ivec2(10 + Side)};
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(box.Pixels() * Channels), 0);
    for (int y = 0; y < box.Size().y; ++y) {
        for (int x = 0; x < box.Size().x; ++x) {
            const Vector2 from = glm::abs(Vector2(x, y) - Vector2(box.Size()) * 0.5f);
            const float ink = std::clamp(1.f - from.x * from.y / 12.f - glm::length(from) / Side * 2.f, 0.f, 1.f);
            std::fill_n(texels.begin() + (y * box.Size().x + x) * Channels, Channels,
                        static_cast<std::uint8_t>(ink * 255.f));
        }
    }
    composer.Keep(box, std::move(texels));
    const PixelArea area{{0, 0}, {64, 64}};
    std::vector<DrawList> lists(isTurning ? 360 : 1);
    std::vector<std::uint32_t> triangles;
    for (std::size_t turn = 0; turn < lists.size(); ++turn) {
        DrawList& list = lists[turn];
        list.Items.push_back(item);
        triangles.clear();
        for (int twinkle = 0; twinkle < Twinkles; ++twinkle) {
            const float angle =
                0.3f + 0.7f * static_cast<float>(twinkle) + static_cast<float>(turn) * 3.14159265f / 180.f;
            const Vector2 across = Vector2(std::cos(angle), std::sin(angle)) * static_cast<float>(Side);
            const Vector2 up(-across.y, across.x);
            const Vector2 corner = Vector2(32.3f, 32.6f) - (across + up) * 0.5f;
            const auto first = static_cast<std::uint32_t>(list.Vertices.size());
            for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)})
                list.Vertices.push_back(
                    {corner + uv.x * across + uv.y * up, {uv, 0, 0}, {}, {}, {255, 230, 120, 255}, 0});
            for (const std::uint32_t index : {0U, 1U, 2U, 2U, 1U, 3U}) list.Indices.push_back(first + index);
            for (const std::uint32_t triangle : {6U, 3U})
                triangles.push_back(static_cast<std::uint32_t>(list.Indices.size()) - triangle);
        }
        if (!std::ranges::all_of(triangles, [&](std::uint32_t first) {
                return composer.Holds(PartComposer::TexelsRead(list, first, AtlasSide));
            }))
            return state.SkipWithError("A twinkle's texels are not held.");
    }
    const std::vector<std::uint8_t> under(static_cast<std::size_t>(area.Pixels() * Channels), 128);
    std::vector<std::uint8_t> pixels;
    std::size_t turn = 0;
    for (auto _ : state) {
        pixels = under;
        const DrawList& list = lists[turn];
        turn = turn + 1 == lists.size() ? 0 : turn + 1;
        for (std::size_t twinkle = 0; twinkle < Twinkles; ++twinkle)
            composer.Compose(list, std::span(triangles).subspan(2 * twinkle, 2), area, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * Twinkles);
}

/// Long answers that slide through boxes showing about half of each, a pixel further in each frame, as those of the
/// result do at rest: each in two labels, one after the other, for the loop. What painting works out of their glyphs is
/// kept for the next frame when the argument is 1, and worked out glyph by glyph when it is 0.
void PaintSlidingAnswers(benchmark::State& state) {
    constexpr int Answers = 3;
    constexpr float Box = 240;
    constexpr float Spacing = 40;
    Stage stage(BenchAssetRoots());
    const Handle<GameObject> root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    const Handle<TextLabel> label = GameObject::Create("Answer", root)->AddComponent<TextLabel>();
    label->SetFontSize(24);
    label->SetWordWrapping(false);
    label->SetAlignment(TextAlignment::MidlineLeft);
    label->SetText("EXTRAORDINARILYLONGANSWERWORD");
    const TextLayout& layout = label->Layout();
    const float width = layout.Bounds.Width + Spacing;
    const bool keeps = state.range(0) != 0;
    std::vector<GlyphMemory> memories(2 * Answers);
    DrawList list;
    int frame = 0;
    std::size_t quads = 0;
    for (auto _ : state) {
        list.Clear();
        Painter painter(list, false);
        const float slid = static_cast<float>(frame++ % static_cast<int>(width));
        for (int copy = 0; copy < 2 * Answers; ++copy) {
            const float y = static_cast<float>(60 + 50 * (copy / 2));
            Placement placement;
            placement.ToPixels = glm::mat3x2(1, 0, 0, 1, 20 - slid + static_cast<float>(copy % 2) * width, y);
            placement.Clip.Bounds = {20, y - 20, 20 + Box, y + 20};
            Vector2 lastSize(1);
            painter.Begin(placement, lastSize);
            PaintText(painter, layout,
                      {Color::White, Material::Default(), TextMapping::Character, TextMapping::Character},
                      keeps ? &memories[copy] : nullptr);
        }
        painter.Finish();
        quads += list.Indices.size() / 6;
        benchmark::DoNotOptimize(list.Vertices.data());
    }
    state.counters["quads"] = benchmark::Counter(static_cast<double>(quads), benchmark::Counter::kAvgIterations);
}

BENCHMARK(StillListFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DraggedListFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameThatChangesOneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(CloneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillListAndShowIt)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeLineOfGlyphs)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeLineOfLetters)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeTurnedTwinkles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintSlidingAnswers)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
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
