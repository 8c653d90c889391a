/*
 * Checks what a text label shows and where: the parsing of its markup, the choice of glyphs, line
 * breaks, measuring, fitting into a box and finding characters under a point. Label builds a label
 * of font size 20 at the top left of a box, and the tests read its layout back, mostly without
 * running a frame, since asking for the layout or a size is enough to bring it up to date.
 * Expected values come from a second label where possible, so that few of them depend on the exact
 * measures of a font.
 */
#include "engine/text/text_label.h"

#include <functional>

#include "engine/render/renderer.h"

#include "support/engine/canvas_fixture.h"

namespace Velkor {
namespace {

class TextLabelTest : public CanvasFixture {
protected:
    Handle<TextLabel> Label(std::string text, Vector2 size = {200, 200}) {
        const Handle<TextLabel> label = Add<TextLabel>({0, 0, size.x, size.y});
        label->SetFontSize(20);
        label->SetAlignment(TextAlignment::TopLeft);
        label->SetText(std::move(text));
        return label;
    }

    // Gathers the characters by the line number each one carries. Spaces and line breaks at the
    // end of a line are characters too, so they appear in the result.
    static std::vector<std::u32string> Lines(const TextLabel& label) {
        std::vector<std::u32string> lines(label.Layout().Lines.size());
        for (const TextCharacter& character : label.Characters()) lines[character.Line] += character.Code;
        return lines;
    }
};

TEST_F(TextLabelTest, EachGlyphIsTwoTrianglesThatMeetAlongTheDiagonalOfItsBox) {
    Label("<u>Quiz</u> 42");
    Step();
    const DrawList& list = Renderer::Current().BuildFrame();
    // Six visible letters and digits plus the underline make seven boxes of six indices. Without
    // this the loop could pass on an empty list.
    ASSERT_GE(list.Indices.size(), 6u * 7);
    for (std::size_t first = 0; first + 6 <= list.Indices.size(); first += 6) {
        // Positions by place within the group of six: 0 and 2 are opposite corners, 1 is the third
        // corner of the first triangle and 4 that of the second.
        const auto at = [&](std::size_t i) { return list.Vertices[list.Indices[first + i]].Position; };
        // The second triangle takes the corner that the first lacks, and both hold the two opposite corners between.
        EXPECT_EQ(list.Indices[first + 3], list.Indices[first + 2]) << first;
        EXPECT_EQ(list.Indices[first + 5], list.Indices[first]) << first;
        EXPECT_EQ(at(0).x, at(1).x) << first;
        EXPECT_EQ(at(2).x, at(4).x) << first;
        EXPECT_EQ(at(0).y, at(4).y) << first;
        EXPECT_EQ(at(1).y, at(2).y) << first;
    }
}

TEST_F(TextLabelTest, TagsDisappearAndAnythingElseInBracketsStays) {
    // Tag names match in either case, tags may stay open, and a tag with an unknown name or a bad
    // value is shown as text. Noparse keeps the tags inside it, but a stray closing tag after it
    // still vanishes. A byte that is not valid UTF-8 becomes the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><I>b</i><size=54>∞", "ab∞"},
        {"<font-weight=800>Ж<br><mark=#3E70F180>x</mark><alpha=#00>0", "Ж\nx0"},
        {"1 < 2 <3 <tag> <size=big> <color=nope> <", "1 < 2 <3 <tag> <size=big> <color=nope> <"},
        {"<noparse><b></NOPARSE></b>x", "<b>x"},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(Label(markup)->DisplayedText(), shown);
}

TEST_F(TextLabelTest, PlayersCannotWriteMarkup) {
    // Names that try to open a tag, to leave a noparse section, to hide one bracket behind another
    // and to close the colour around them.
    for (const std::string name : {"<size=900>Bob", "</noparse><b>x", "<<noparse>", "a</color>"}) {
        EXPECT_EQ(Label("<color=#FF0000>" + RichText::Escape(name) + "</color>")->DisplayedText(), name);
        const Handle<TextLabel> label = Label("");
        label->SetPlainText(name);
        // The copy must take over that the text is plain, or it would read the same string as
        // markup.
        EXPECT_EQ(Instantiate(label, Root)->DisplayedText(), name);
        // SetText turns markup on again for a label that held plain text.
        label->SetText("<b>hi</b>");
        EXPECT_EQ(label->DisplayedText(), "hi");
    }
}

TEST_F(TextLabelTest, TheSameTextIsShapedOnceForEachFaceAndStyle) {
    // Compares faces as well as glyph numbers, because a number means something only within its
    // own face.
    const auto glyphs = [](const Handle<TextLabel>& label) {
        std::vector<std::pair<const FontFace*, std::uint32_t>> placed;
        for (const PlacedGlyph& glyph : label->Layout().Glyphs) placed.emplace_back(glyph.Face, glyph.Id);
        return placed;
    };
    const Handle<TextLabel> first = Label("Quiz 42");
    const Handle<TextLabel> second = Label("Quiz 42");
    const Handle<TextLabel> upper = Label("Quiz 42");
    upper->SetFontStyle(FontStyles::UpperCase);
    const Handle<TextLabel> bold = Label("Quiz 42");
    bold->SetFont(Font::Bold);
    const Handle<TextLabel> plain = Label("");
    plain->SetPlainText("<b>Quiz</b>");
    const Handle<TextLabel> marked = Label("<b>Quiz</b>");

    EXPECT_EQ(glyphs(first), glyphs(second));
    EXPECT_NE(glyphs(upper), glyphs(first));
    EXPECT_NE(glyphs(bold).front().first, glyphs(first).front().first);
    EXPECT_EQ(plain->DisplayedText(), "<b>Quiz</b>");
    EXPECT_EQ(marked->DisplayedText(), "Quiz");
    // Labels with equal text may share a shaping, so a change to one must not show in the other.
    first->SetText("Zen");
    EXPECT_EQ(first->DisplayedText(), "Zen");
    EXPECT_EQ(second->DisplayedText(), "Quiz 42");
}

TEST_F(TextLabelTest, UpperCaseStyleKeepsTheAccents) {
    const auto glyphs = [](const Handle<TextLabel>& label) {
        std::vector<std::uint32_t> ids;
        for (const PlacedGlyph& glyph : label->Layout().Glyphs) ids.push_back(glyph.Id);
        return ids;
    };
    const Handle<TextLabel> styled = Label("éboueur, ça, ñandú, ёлка");
    styled->SetFontStyle(FontStyles::UpperCase);
    EXPECT_EQ(glyphs(styled), glyphs(Label("ÉBOUEUR, ÇA, ÑANDÚ, ЁЛКА")));
    // Guards the check above: had the accents been dropped, the styled text would match this one.
    EXPECT_NE(glyphs(styled), glyphs(Label("EBOUEUR, CA, NANDU, ЕЛКА")));
}

TEST_F(TextLabelTest, ColoursNestAndFadeWithTheLabel) {
    const RichText text = RichText::Parse("<color=#FF0000>a<color=#00FF0080>b</color>c</color>d", {});
    const Color label = Color::Black.WithAlpha(0.5f);
    std::vector<std::string> colors;
    for (int i = 0; i < 4; ++i) colors.push_back(text.StyleOf(i).Paint.On(label).ToHex());
    // A tag replaces the colour, and its alpha is multiplied by that of the label: 0x80 at half is
    // 0x40. Closing the inner tag brings back red for "c", and "d" has the black of the label
    // itself.
    EXPECT_EQ(colors, (std::vector<std::string>{"FF000080", "00FF0040", "FF000080", "00000080"}));
}

TEST_F(TextLabelTest, WrapsAtWordsAndSplitsOnlyThoseTooLong) {
    // The exact width of the text must still hold it on one line, while one unit less has to break
    // it.
    const float width = Label("Привет мир")->PreferredWidth();
    EXPECT_EQ(Lines(*Label("Привет мир", {width, 200})).size(), 1u);
    const Handle<TextLabel> label = Label("Привет мир\nи", {width - 1, 200});
    // The space stays at the end of the line that it breaks, and so does the line break.
    EXPECT_EQ(Lines(*label), (std::vector<std::u32string>{U"Привет ", U"мир\n", U"и"}));
    // A font size of 20 gives lines of 24, so three of them make 72.
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 3 * 24);
    EXPECT_EQ(Lines(*Label("WWW", {1, 200})).size(), 3u);
}

TEST_F(TextLabelTest, AMeasuredLabelMeasuresAgainAfterEachChangeAsANewOneWould) {
    const auto sizes = [](const TextLabel& label) { return Vector2(label.PreferredWidth(), label.PreferredHeight()); };
    const Handle<TextLabel> label = Label("Quiz", {120, 200});
    const std::pair<const char*, std::function<void(TextLabel&)>> changes[] = {
        {"text", [](TextLabel& each) { each.SetText("Quiz quiz quiz"); }},
        {"width", [](TextLabel& each) { each.GetTransform()->SetWidth(60); }},
        {"font size", [](TextLabel& each) { each.SetFontSize(30); }},
        {"margin", [](TextLabel& each) { each.SetMargin({4, 6, 8, 10}); }},
        {"wrapping", [](TextLabel& each) { each.SetWordWrapping(false); }},
        {"style", [](TextLabel& each) { each.SetFontStyle(FontStyles::UpperCase); }},
    };
    // This label is never measured itself, only its copies are, so they cannot carry over a stale
    // size. The changes pile up on both labels in the same order.
    const Handle<TextLabel> fresh = Label("Quiz", {120, 200});
    for (const auto& [what, change] : changes) {
        const Vector2 before = sizes(*label);
        change(*label);
        change(*fresh);
        EXPECT_EQ(sizes(*label), sizes(*Instantiate(fresh, Root))) << what;
        // Each change has to alter the size, or a stale measurement would go unnoticed. A new
        // entry in the table must do so as well.
        EXPECT_NE(sizes(*label), before) << what;
    }
}

TEST_F(TextLabelTest, KernsAndFallsBackOnOtherFonts) {
    EXPECT_LT(Label("AV")->PreferredWidth(), Label("A")->PreferredWidth() + Label("V")->PreferredWidth());
    // A tag that changes only the look must not split the pair, so the kerning stays.
    EXPECT_EQ(Label("A<mark=#00000080>V</mark>")->PreferredWidth(), Label("AV")->PreferredWidth());
    const std::vector<PlacedGlyph>& glyphs = Label("a♞")->Layout().Glyphs;
    EXPECT_NE(glyphs[1].Face, glyphs[0].Face);
    // Glyph 0 stands for a missing character, so the other font must really have this one.
    EXPECT_NE(glyphs[1].Id, 0u);
}

TEST_F(TextLabelTest, EllipsisKeepsTheTextInItsBox) {
    for (const bool wraps : {false, true}) {
        const Handle<TextLabel> label = Label("One answer for each of the five categories", {100, 50});
        label->SetOverflow(TextOverflow::Ellipsis);
        label->SetWordWrapping(wraps);
        EXPECT_TRUE(label->Layout().IsTruncated);
        // Two lines of 24 fit in the height of 50, a third does not. Without wrapping there is
        // just one line to cut.
        EXPECT_EQ(label->Layout().Lines.size(), wraps ? 2u : 1u);
        EXPECT_LE(label->TextBounds().Width, 100);
        EXPECT_EQ(label->Layout().Glyphs.back().Id, Label("…")->Layout().Glyphs[0].Id);
    }
}

TEST_F(TextLabelTest, AutoSizeShrinksRatherThanSplitsAWord) {
    const Handle<TextLabel> label = Label("Marathon", {100, 200});
    label->SetAutoSize(true);
    label->SetFontSizeMin(10);
    label->SetFontSizeMax(60);
    EXPECT_EQ(label->Layout().Lines.size(), 1u);
    // Accepts 97 to 100: the word nearly fills the box but does not go beyond it.
    EXPECT_NEAR(label->TextBounds().Width, 98.5f, 1.5f);

    label->GetTransform()->SetWidth(1000);
    EXPECT_EQ(label->FontSize(), 60);
    label->GetTransform()->SetWidth(5);
    // The minimum wins even where the word cannot fit.
    EXPECT_EQ(label->FontSize(), 10);
}

TEST_F(TextLabelTest, FindsCharactersAndLinksUnderThePointer) {
    Screen::Current().SetSize(Size * 2);
    const Handle<TextLabel> label = Label("fi <link=\"https://a.b/?c=d\">terms</link>");
    // Three characters before the link and five in it. The "f" and "i" count separately, even if a
    // font joins them in one glyph.
    ASSERT_EQ(label->Characters().size(), 8u);
    const auto centreOf = [&](int i) {
        return LocalToScreen(label, (label->Characters()[i].BottomLeft + label->Characters()[i].TopRight) / 2.f);
    };
    EXPECT_EQ(label->FindNearestCharacter(centreOf(1)), 1);
    // A point far outside still finds the nearest character, here the last. Only a label without
    // characters gives -1.
    EXPECT_EQ(label->FindNearestCharacter({5000, 0}), 7);
    EXPECT_EQ(label->FindLink(centreOf(4)), "https://a.b/?c=d");
    EXPECT_EQ(label->FindLink(centreOf(0)), std::nullopt);
    EXPECT_EQ(Label("")->FindNearestCharacter({0, 0}), -1);
}

}  // namespace
}  // namespace Velkor
