#include "engine/text/text_painter.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/text/text_label.h"

#include "support/engine/canvas_fixture.h"

namespace Velkor {
namespace {

/// A text painted with what its earlier paintings worked out must come out as one painted glyph by glyph.
class TextPainterTest : public CanvasFixture {
protected:
    Handle<TextLabel> Label(const std::string& text, Rect rect = {0, 0, 300, 40}, bool wraps = false) {
        const Handle<TextLabel> label = Add<TextLabel>(rect);
        label->SetFontSize(20);
        label->SetAlignment(TextAlignment::MidlineLeft);
        label->SetWordWrapping(wraps);
        label->SetText(text);
        return label;
    }

    /// The label at `x` pixels, `scale` pixels a unit and turned by `angle`, shown within `clip`.
    static Placement At(float x, Vector4 clip, float scale = 1, float angle = 0) {
        Placement placement;
        const float cos = std::cos(angle) * scale;
        const float sin = std::sin(angle) * scale;
        placement.ToPixels = glm::mat3x2(cos, sin, -sin, cos, x, 100);
        placement.LocalRect = {0, 0, 300, 40};
        placement.Clip.Bounds = clip;
        return placement;
    }

    /// The list, and what the atlas counted as painted, where.
    struct Painting {
        DrawList List;
        std::vector<Atlas::Key> Used;
        std::vector<glm::ivec2> UsedAt;

        bool operator==(const Painting&) const = default;
    };

    static Painting Painted(const TextLayout& layout, const Placement& placement, GlyphMemory* memory, bool isStill,
                            Color tint, bool isScrolling = false) {
        Painting painting;
        std::vector<std::pair<Atlas::Key, Atlas::Region>> used;
        {
            const Atlas::Listing listing(used);
            Painter painter(painting.List, isStill, isScrolling);
            // As drawn at this size before, so that it is aligned to the pixels.
            Vector2 lastSize(glm::length(placement.ToPixels[0]), glm::length(placement.ToPixels[1]));
            painter.Begin(placement, lastSize);
            PaintText(painter, layout, {tint, Material::Default(), TextMapping::Line, TextMapping::Character}, memory);
            painter.Finish();
        }
        for (const auto& [key, region] : used) {
            painting.Used.push_back(key);
            painting.UsedAt.push_back(region.Position);
        }
        return painting;
    }

    /// Painted with the memory, glyph by glyph, and with the memory again.
    void ExpectAsEach(const TextLayout& layout, const Placement& placement, GlyphMemory& memory,
                      const std::string& what, bool isStill = false, Color tint = Color::White) {
        const Painting kept = Painted(layout, placement, &memory, isStill, tint);
        const Painting each = Painted(layout, placement, nullptr, isStill, tint);
        EXPECT_EQ(kept, each) << what;
        EXPECT_EQ(Painted(layout, placement, &memory, isStill, tint), each) << what;
    }
};

TEST_F(TextPainterTest, ATextPaintedByStretchesIsPaintedAsGlyphByGlyph) {
    const Handle<TextLabel> line =
        Label("Sliding <u>answers</u> <color=#3E70F1>come</color> and <alpha=#00>go</alpha> away");
    // Glyphs of several sizes in a line, several lines, and glyphs of no alpha among them.
    const Handle<TextLabel> lines =
        Label("<size=34>Big</size> words, <size=11>tiny ones</size> and <alpha=#00>unseen</alpha> ones wrap along",
              {0, 0, 120, 160}, true);
    constexpr float Wide = 1e4f;
    const struct {
        const char* What;
        Vector4 Clip;
    } boxes[] = {
        {"open", {-Wide, -Wide, Wide, Wide}},          {"a box through the line", {60, -Wide, 140, Wide}},
        {"a box on whole pixels", {61, 80, 133, 150}}, {"a box through the glyphs' heights", {40, 118, 200, 124}},
        {"a box above", {0, 170, 300, 300}},           {"a box level with one line", {30, 50, 90, 75}},
    };
    for (const Handle<TextLabel>& label : {line, lines}) {
        GlyphMemory memory;
        const TextLayout& layout = label->Layout();
        for (const auto& [what, clip] : boxes) {
            // Through every place within a pixel and across the box's ends, as a line that slides does.
            for (float x = -420; x <= 320; x += 7.3f) ExpectAsEach(layout, At(x, clip), memory, what);
            for (float x = 37; x <= 41; x += 0.0625f) ExpectAsEach(layout, At(x, clip), memory, what);
            ExpectAsEach(layout, At(12.5f, clip), memory, std::string(what) + ", still", true);
            ExpectAsEach(layout, At(-80, clip), memory, std::string(what) + ", still beyond", true);
            ExpectAsEach(layout, At(12.5f, clip), memory, std::string(what) + ", tinted", false, Color(1, 0, 0, 0.5f));
            ExpectAsEach(layout, At(12.5f, clip), memory, std::string(what) + ", clear", false, Color(1, 0, 0, 0));
            ExpectAsEach(layout, At(12.5f, clip, 1.5f), memory, std::string(what) + ", scaled");
            ExpectAsEach(layout, At(12.5f, clip, 4), memory, std::string(what) + ", too large for places in a pixel");
            ExpectAsEach(layout, At(-30, clip, 0.5f), memory, std::string(what) + ", shrunk");
            for (const float angle : {0.3f, 1.5707964f, 2.5f})
                ExpectAsEach(layout, At(150, clip, 1, angle), memory, std::string(what) + ", turned");
        }
    }
}

TEST_F(TextPainterTest, WhatTheAtlasDroppedOrMovedIsFoundAgain) {
    const Handle<TextLabel> label = Label("Sliding answers <color=#3E70F1>come</color> and go");
    const TextLayout& layout = label->Layout();
    GlyphMemory memory;
    const Vector4 box{60, -1e4f, 140, 1e4f};
    for (const float x : {0.f, 0.25f, 0.5f, 0.75f}) ExpectAsEach(layout, At(x, box), memory, "kept");
    Atlas& atlas = Atlas::Instance();
    // Emptied, and its places taken by other drawings before the text comes again.
    atlas.Clear();
    for (std::uint64_t i = 0; i < 40; ++i)
        atlas.Insert({~std::uint64_t{0}, i}, Bitmap::Blank(3 + static_cast<int>(i % 7), 9 + static_cast<int>(i % 3)));
    // Each at the place of the painting before, which the memory holds.
    ExpectAsEach(layout, At(0.75f, box), memory, "after the atlas was emptied");
    atlas.Grow();
    ExpectAsEach(layout, At(0.75f, box), memory, "after the atlas grew");
    atlas.Shrink();
    ExpectAsEach(layout, At(0.75f, box), memory, "after the atlas shrank");
    ExpectAsEach(layout, At(0.75f, box, 1.25f), memory, "at another size");

    // A frame that scrolls shows a glyph at another place within a pixel while this one is made; the next frame that
    // waits for it has it, not the stand-in.
    atlas.Clear();
    ExpectAsEach(layout, At(0, box), memory, "made anew");
    const Painting scrolled = Painted(layout, At(0.5f, box), &memory, false, Color::White, true);
    EXPECT_EQ(scrolled.List.Vertices.size(),
              Painted(layout, At(0, box), nullptr, false, Color::White).List.Vertices.size());
    ExpectAsEach(layout, At(0.5f, box), memory, "after its stand-ins");
}

TEST_F(TextPainterTest, EachGlyphTakesTheColourOfItsRun) {
    const Handle<TextLabel> label = Label("ab<color=#3E70F1>cd</color>e<alpha=#80>f");
    GlyphMemory memory;
    const DrawList list =
        Painted(label->Layout(), At(0, {-1e4f, -1e4f, 1e4f, 1e4f}), &memory, false, Color::White).List;
    using Bytes = std::array<std::uint8_t, 4>;
    const Bytes white{255, 255, 255, 255};
    const Bytes blue{0x3E, 0x70, 0xF1, 255};
    const std::vector<Bytes> expected{white, white, blue, blue, white, {255, 255, 255, 0x80}};
    std::vector<Bytes> painted;
    for (std::size_t vertex = 0; vertex < list.Vertices.size(); vertex += 4)
        painted.push_back(list.Vertices[vertex].Color);
    EXPECT_EQ(painted, expected);
}

TEST_F(TextPainterTest, ALabelForgetsWhatItWorkedOutWithItsLayout) {
    const Handle<TextLabel> label = Label("Sliding answers <color=#3E70F1>come</color> and go");
    // Through the renderer, so with the label's own memory: each change paints as a new label of the same text would.
    const auto frame = [&] { return Renderer::Current().BuildFrame(); };
    const auto asNew = [&] {
        label->GetObject()->SetActive(false);
        const Handle<TextLabel> other = Label(label->Text());
        other->SetFontSize(label->FontSize());
        other->SetColor(label->GetColor());
        other->GetTransform()->SetSizeDelta(label->GetTransform()->SizeDelta());
        other->GetTransform()->SetAnchoredPosition(label->GetTransform()->AnchoredPosition());
        Step();
        DrawList list = frame();
        Destroy(other->GetObject());
        label->GetObject()->SetActive(true);
        Step();
        return list;
    };
    const auto move = [&](float x) {
        label->GetTransform()->SetAnchoredPosition(label->GetTransform()->AnchoredPosition() + Vector2(x, 0));
    };
    int step = 0;
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [] {}, [&] { move(0.3f); }, [&] { label->SetText("Slid <color=#3E70F1>on</color>"); },
             [&] { label->SetText("Sliding answers <size=30>grow</size> and go"); },
             [&] { label->SetColor(Color(0, 1, 0, 1)); }, [&] { label->SetFontSize(26); }, [&] { move(-120.25f); },
             [&] { label->GetTransform()->SetSizeDelta({90, 40}); }, [&] { move(150); }}) {
        change();
        Step();
        frame();
        const DrawList kept = frame();
        EXPECT_EQ(kept, asNew()) << "change " << step;
        ++step;
    }
}

}  // namespace
}  // namespace Velkor
