#include "engine/text/text_painter.h"

#include <functional>
#include "engine/render/atlas.h"

#include "engine/render/renderer.h"
#include "engine/text/text_label.h"

#include "support/engine/canvas_fixture.h"

namespace Velkor {
namespace {

/// A text painted with what its earlier paintings kept must come out as one painted anew.
class TextPainterTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Label_ = Add<TextLabel>({0, 0, 300, 40});
        Label_->SetFontSize(20);
        Label_->SetAlignment(TextAlignment::MidlineLeft);
        Label_->SetWordWrapping(false);
        Label_->SetText("Sliding answers <color=#3E70F1>come</color> and go");
    }

    /// The label at `x` pixels, shown between `left` and `right`.
    static Placement At(float x, float scale = 1, float left = -1e4f, float right = 1e4f) {
        Placement placement;
        placement.ToPixels = glm::mat3x2(scale, 0, 0, scale, x, 100);
        placement.LocalRect = {0, 0, 300, 40};
        placement.Clip.Bounds = {left, -1e4f, right, 1e4f};
        return placement;
    }

    DrawList Painted(const Placement& placement, GlyphMemory* memory, Color tint = Color::White) {
        DrawList list;
        Painter painter(list, false);
        Vector2 lastSize(placement.ToPixels[0][0]);
        painter.Begin(placement, lastSize);
        PaintText(painter, Label_->Layout(), {tint, Material::Default(), HorizontalMapping_, TextMapping::Character},
                  memory);
        painter.Finish();
        return list;
    }

    /// Paints each place twice with the memory, the second time from what it kept, and once without.
    void ExpectKeptEqualsAnew(const Placement& placement, const std::string& what, Color tint = Color::White) {
        const DrawList anew = Painted(placement, nullptr, tint);
        EXPECT_EQ(Painted(placement, &Memory_, tint), anew) << what;
        EXPECT_EQ(Painted(placement, &Memory_, tint), anew) << what;
    }

    Handle<TextLabel> Label_;
    GlyphMemory Memory_;
    TextMapping HorizontalMapping_ = TextMapping::Character;
};

TEST_F(TextPainterTest, ATextPaintedWithWhatItKeptIsPaintedAsAnew) {
    // Every place within a pixel, both ways, and through the ends of a box that shows only part of the line.
    for (const float x : {0.f, 0.1f, 0.25f, 0.4f, 0.5f, 0.62f, 0.75f, 0.9f, 1.f, 7.3f, -3.55f, 0.f}) {
        ExpectKeptEqualsAnew(At(x), "at " + std::to_string(x));
        ExpectKeptEqualsAnew(At(x, 1, 60, 140), "clipped at " + std::to_string(x));
        ExpectKeptEqualsAnew(At(x - 400, 1, 60, 140), "beyond the box at " + std::to_string(x));
    }
    ExpectKeptEqualsAnew(At(0.3f), "another tint", Color(1, 0, 0, 0.5f));
    ExpectKeptEqualsAnew(At(0.3f, 1.5f), "another scale");
    ExpectKeptEqualsAnew(At(0.3f, 4), "too large to place within a pixel");
    HorizontalMapping_ = TextMapping::Line;
    ExpectKeptEqualsAnew(At(0.3f), "another mapping");

    // A layout that changes is forgotten with the old one, as its label does.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { Label_->SetText("Other answers <color=#3E70F1>come</color> and go"); },
             [&] { Label_->SetFontSize(24); }, [&] { Label_->SetCharacterSpacing(10); }}) {
        change();
        Memory_.Forget();
        ExpectKeptEqualsAnew(At(0.3f), "a new layout");
    }
}

TEST_F(TextPainterTest, WhatTheAtlasDroppedOrMovedIsFoundAgain) {
    ExpectKeptEqualsAnew(At(0.25f), "kept");
    Atlas& atlas = Atlas::Instance();
    // Emptied, and its places taken by other drawings before the text comes again.
    atlas.Clear();
    for (std::uint64_t i = 0; i < 40; ++i) {
        atlas.Insert({~std::uint64_t{0}, i}, Bitmap::Blank(3 + static_cast<int>(i % 7), 9 + static_cast<int>(i % 3)));
    }
    ExpectKeptEqualsAnew(At(0.25f), "after the atlas was emptied");
    atlas.Grow();
    ExpectKeptEqualsAnew(At(0.25f), "after the atlas grew");
    atlas.Shrink();
    ExpectKeptEqualsAnew(At(0.25f), "after the atlas shrank");
}

TEST_F(TextPainterTest, ALabelForgetsWhatItKeptWithItsLayout) {
    // Through the renderer, so with the label's own memory: each change paints as a new label of the same text would.
    const auto frame = [&] { return Renderer::Current().BuildFrame(); };
    const auto asNew = [&] {
        Label_->GetObject()->SetActive(false);
        const Handle<TextLabel> other = Add<TextLabel>({0, 0, 300, 40});
        other->SetFontSize(Label_->FontSize());
        other->SetAlignment(TextAlignment::MidlineLeft);
        other->SetWordWrapping(false);
        other->SetText(Label_->Text());
        other->SetColor(Label_->GetColor());
        other->GetTransform()->SetAnchoredPosition(Label_->GetTransform()->AnchoredPosition());
        Step();
        DrawList list = frame();
        Destroy(other->GetObject());
        Label_->GetObject()->SetActive(true);
        Step();
        return list;
    };
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [] {},
             [&] {
                 Label_->GetTransform()->SetAnchoredPosition(Label_->GetTransform()->AnchoredPosition() +
                                                             Vector2(0.3f, 0));
             },
             [&] { Label_->SetText("Sliding answers <color=#3E70F1>gone</color> and go"); },
             [&] { Label_->SetColor(Color(0, 1, 0, 1)); }, [&] { Label_->SetFontSize(26); },
             [&] {
                 Label_->GetTransform()->SetAnchoredPosition(Label_->GetTransform()->AnchoredPosition() +
                                                             Vector2(0.25f, 0));
             }}) {
        change();
        Step();
        frame();
        const DrawList kept = frame();
        EXPECT_EQ(kept, asNew());
    }
}

}  // namespace
}  // namespace Velkor
