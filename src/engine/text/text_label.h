#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_options.h"
#include "engine/text/text_painter.h"

namespace Velkor {

/// Markup that a label puts around its text.
struct TextStyle {
    REFLECTED(TextStyle);

    /// The entry of the style sheet, design/text_styles.yaml, if there is one of that name.
    static std::optional<TextStyle> Find(std::string_view name);

    bool operator==(const TextStyle&) const = default;

    std::string Opening;
    std::string Closing;
};

/// A text in a rectangle, on a canvas or in the world. RichText lists its markup. Whatever is read from a label is up
/// to date, active or not: the text is shaped and set on demand, and only after a change.
class TextLabel : public Graphic {
    REFLECTED(TextLabel);

public:
    /// As it was given, markup included.
    const std::string& Text() const { return Text_; }
    void SetText(std::string markup);
    /// For what a player or the server wrote: it is shown as it stands, whatever tags it seems to hold. To put such a
    /// text inside markup, use RichText::Escape.
    void SetPlainText(std::string text);
    /// Without markup, and whether or not all of it fits.
    std::string DisplayedText() const;

    void SetFont(Font font) { SetShapeField(Font_, font); }
    FontStyles FontStyle() const { return FontStyle_; }
    void SetFontStyle(FontStyles styles) { SetShapeField(FontStyle_, styles); }
    void SetTextStyle(TextStyle style) { SetShapeField(TextStyle_, std::move(style)); }

    /// With auto-sizing on, the size that was chosen.
    float FontSize() const;
    /// The size while auto-sizing is off.
    void SetFontSize(float size) { SetLayoutField(FontSize_, size); }
    /// Takes the largest size from the minimum to the maximum at which the text fits.
    bool AutoSize() const { return AutoSize_; }
    void SetAutoSize(bool autoSize) { SetLayoutField(AutoSize_, autoSize); }
    float FontSizeMin() const { return FontSizeMin_; }
    void SetFontSizeMin(float size) { SetLayoutField(FontSizeMin_, size); }
    float FontSizeMax() const { return FontSizeMax_; }
    void SetFontSizeMax(float size) { SetLayoutField(FontSizeMax_, size); }

    // In hundredths of the font size.
    void SetCharacterSpacing(float spacing) { SetLayoutField(CharacterSpacing_, spacing); }
    void SetWordSpacing(float spacing) { SetLayoutField(WordSpacing_, spacing); }
    void SetLineSpacing(float spacing) { SetLayoutField(LineSpacing_, spacing); }
    void SetParagraphSpacing(float spacing) { SetLayoutField(ParagraphSpacing_, spacing); }

    TextAlignment Alignment() const { return Alignment_; }
    void SetAlignment(TextAlignment alignment) { SetLayoutField(Alignment_, alignment); }
    HorizontalAlignment GetHorizontalAlignment() const;
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment GetVerticalAlignment() const;
    void SetVerticalAlignment(VerticalAlignment alignment);

    bool WordWrapping() const { return WordWrapping_; }
    void SetWordWrapping(bool wrap) { SetLayoutField(WordWrapping_, wrap); }
    TextOverflow Overflow() const { return Overflow_; }
    void SetOverflow(TextOverflow overflow) { SetLayoutField(Overflow_, overflow); }
    /// Inwards from the left, bottom, right and top.
    Vector4 Margin() const { return Margin_; }
    void SetMargin(Vector4 margin) { SetLayoutField(Margin_, margin); }

    TextMapping HorizontalMapping() const { return HorizontalMapping_; }
    void SetHorizontalMapping(TextMapping mapping) { SetMeshField(HorizontalMapping_, mapping); }
    TextMapping VerticalMapping() const { return VerticalMapping_; }
    void SetVerticalMapping(TextMapping mapping) { SetMeshField(VerticalMapping_, mapping); }

    /// The width without wrapping, and the height at the present width. Auto-sized text asks for its largest size.
    float PreferredSize(int axis) const override;
    float PreferredWidth() const { return PreferredSize(0); }
    float PreferredHeight() const { return PreferredSize(1); }

    /// The text as it is set, in the label's own space.
    const TextLayout& Layout() const;
    /// One for each displayed character; tags do not count.
    const std::vector<TextCharacter>& Characters() const { return Layout().Characters; }
    Rect TextBounds() const { return Layout().Bounds; }
    /// The index of the character nearest to a point on the screen; -1 when there is none.
    int FindNearestCharacter(Vector2 screenPoint) const;
    /// The id of the link under a point on the screen.
    std::optional<std::string> FindLink(Vector2 screenPoint) const;

    void OnFieldsChanged() override;

protected:
    /// Glyphs are placed in pixels as they are drawn, so a label has no mesh.
    void OnPopulateMesh(Mesh&) override {}
    void Paint(Painter& painter) override;

private:
    template <class T>
    void SetLayoutField(T& field, std::type_identity_t<T> value) {
        if (SetMeshField(field, std::move(value))) DropLayout();
    }
    template <class T>
    void SetShapeField(T& field, std::type_identity_t<T> value) {
        if (SetMeshField(field, std::move(value))) OnFieldsChanged();
    }

    void DropLayout();
    const ShapedText& Shaped() const;
    TextSettings Settings() const;

    std::string Text_;
    /// The last text given as plain. Text_ is read as markup again once something else is written to it.
    std::optional<std::string> PlainText_;
    Font Font_ = Font::Black;
    FontStyles FontStyle_ = FontStyles::Normal;
    TextStyle TextStyle_;
    float FontSize_ = 36;
    bool AutoSize_ = false;
    float FontSizeMin_ = 24;
    float FontSizeMax_ = 36;
    float CharacterSpacing_ = 0;
    float WordSpacing_ = 0;
    float LineSpacing_ = 0;
    float ParagraphSpacing_ = 0;
    TextAlignment Alignment_ = TextAlignment::Center;
    bool WordWrapping_ = true;
    TextOverflow Overflow_ = TextOverflow::Overflow;
    Vector4 Margin_{0};
    TextMapping HorizontalMapping_ = TextMapping::Character;
    TextMapping VerticalMapping_ = TextMapping::Character;

    mutable std::shared_ptr<const ShapedText> Shaped_;
    mutable std::optional<TextLayout> Layout_;
    mutable Rect LayoutBox_;
    /// What painting worked out of the layout's glyphs.
    mutable GlyphMemory Glyphs_;
    /// A layout asks for the label's size several times a pass, along each axis: the size on one line, and the size in
    /// the label's width. Both are kept until the text or its layout changes.
    struct KeptMeasure {
        float Width;
        Vector2 Size;
    };
    mutable std::array<std::optional<KeptMeasure>, 2> Measured_;
};

}  // namespace Velkor
