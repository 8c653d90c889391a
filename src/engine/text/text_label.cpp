/*
 * Shapes a label's text, arranges it in the label's rectangle, and paints, measures or searches
 * the result. The work is kept in stages that const methods make on demand: Shaped_ from the text
 * and its styles, then Layout_ and Measured_ from that and the settings, with Glyphs_ going along
 * with the layout. Whatever changes an input must drop the stages built on it: OnFieldsChanged
 * drops them all, while DropLayout keeps the shaped text.
 */
#include "engine/text/text_label.h"

#include <limits>

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/text/text_painter.h"

namespace Velkor {
namespace {

constexpr int HorizontalBits = 0xFF;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// One style or a list of them: `[Italic, UpperCase]`.
void ReadFontStyles(AssetReader&, const AssetNode& node, FontStyles& styles) {
    // Starting from Normal makes the list replace the earlier styles instead of adding to them.
    styles = FontStyles::Normal;
    for (const AssetNode& item : node.OneOrMany()) {
        const std::optional<FontStyles> style = ParseEnum<FontStyles>(item.Text());
        if (!style) item.Fail("unknown font style \"" + item.Text() + "\"");
        styles = styles | *style;
    }
}

// Exists for its effect: the readers and shorthands are registered while statics are initialised,
// before any asset that is read later can need them.
const bool Registered = RegisterValueReader<FontStyles>(ReadFontStyles) &&
                        RegisterShorthand("align", "TextLabel", "Alignment") &&
                        RegisterShorthand("text", "TextLabel", "Text");

}  // namespace

FIELD_TABLE(TextStyle, (), Opening, Closing);
FIELD_TABLE(TextLabel, (Graphic), Text_, PlainText_, Font_, FontStyle_, TextStyle_, FontSize_, AutoSize_, FontSizeMin_,
            FontSizeMax_, CharacterSpacing_, WordSpacing_, LineSpacing_, ParagraphSpacing_, Alignment_, WordWrapping_,
            Overflow_, Margin_, HorizontalMapping_, VerticalMapping_);

std::optional<TextStyle> TextStyle::Find(std::string_view name) {
    // The sheet is optional, so its absence means that no style is found.
    if (!Assets::FindFile("design/text_styles.yaml")) return std::nullopt;
    const AssetNode sheet = Assets::Document("design/text_styles");
    const AssetNode* entry = sheet.Find(name);
    if (!entry) return std::nullopt;
    TextStyle style;
    AssetReader().Read(*entry, style);
    return style;
}

void TextLabel::SetText(std::string markup) {
    // Shaped takes the text as plain when both fields are equal, so this one is emptied to have
    // the new text read as markup.
    SetShapeField(PlainText_, std::nullopt);
    SetShapeField(Text_, std::move(markup));
}

void TextLabel::SetPlainText(std::string text) {
    // Copied here and moved on the next line, because both fields must end up with the same
    // string.
    SetShapeField(PlainText_, text);
    SetShapeField(Text_, std::move(text));
}

std::string TextLabel::DisplayedText() const {
    return Shaped().Source.ToUtf8();
}

float TextLabel::FontSize() const {
    return AutoSize_ ? Layout().FontSize : FontSize_;
}

HorizontalAlignment TextLabel::GetHorizontalAlignment() const {
    // The low eight bits hold the horizontal choice and the higher ones the vertical: 0x0201
    // splits into 0x01 and 0x0200. Each setter joins its new half to the other half as it stands.
    return static_cast<HorizontalAlignment>(static_cast<int>(Alignment_) & HorizontalBits);
}

void TextLabel::SetHorizontalAlignment(HorizontalAlignment alignment) {
    SetAlignment(static_cast<TextAlignment>(static_cast<int>(alignment) | static_cast<int>(GetVerticalAlignment())));
}

VerticalAlignment TextLabel::GetVerticalAlignment() const {
    return static_cast<VerticalAlignment>(static_cast<int>(Alignment_) & ~HorizontalBits);
}

void TextLabel::SetVerticalAlignment(VerticalAlignment alignment) {
    SetAlignment(static_cast<TextAlignment>(static_cast<int>(alignment) | static_cast<int>(GetHorizontalAlignment())));
}

float TextLabel::PreferredSize(int axis) const {
    const float room = GetTransform()->Width() - Margin_.x - Margin_.z;
    // The width is asked for without a limit, the height at the width the label has. A width of
    // 200 with side margins of 10 leaves 180; with no room at all, the height is measured without
    // a limit too.
    const float width = axis == 0 || room <= 0 ? Unlimited : room;
    // Separate slots let questions about width and height alternate without pushing each other's
    // result out.
    std::optional<KeptMeasure>& measured = Measured_[width == Unlimited ? 0 : 1];
    if (!measured || measured->Width != width) measured = {width, TextLayout::Measure(Shaped(), Settings(), width)};
    return measured->Size[axis] + Margin_[axis] + Margin_[axis + 2];
}

const TextLayout& TextLabel::Layout() const {
    const Rect box = GetTransform()->LocalRect().Inset(Margin_);
    // The rectangle is compared on each call, so a label that was resized is arranged anew even if
    // nothing dropped its layout.
    if (Layout_ && box == LayoutBox_) return *Layout_;

    TextSettings settings = Settings();
    if (GetTransform()->Size() == Vector2(0)) {
        // A label that was given no rectangle is a line of text at a point.
        settings.Wrap = false;
        settings.Overflow = TextOverflow::Overflow;
    } else if (AutoSize_) {
        // With auto-sizing, Settings starts from FontSizeMax_, so the search runs between that and
        // FontSizeMin_.
        settings.FontSize = TextLayout::LargestFittingSize(Shaped(), settings, box.Size(), FontSizeMin_);
    }
    LayoutBox_ = box;
    // The kept glyphs belong to the layout that is about to be replaced.
    Glyphs_.Forget();
    return Layout_.emplace(TextLayout::Arrange(Shaped(), settings, box));
}

int TextLabel::FindNearestCharacter(Vector2 screenPoint) const {
    const Vector2 point = ScreenToLocal(GetObject(), screenPoint);
    const std::vector<TextCharacter>& characters = Characters();
    int nearest = -1;
    std::pair shortest(Unlimited, Unlimited);
    for (int i = 0; i < std::ssize(characters); ++i) {
        // The distance to the character's box on each axis, 0 within it. For a box from 10 to 20
        // and a point at 25, the largest of -15, 5 and 0 is 5.
        const Vector2 gap = glm::max(glm::max(characters[i].BottomLeft - point, point - characters[i].TopRight), 0.f);
        // The vertical gap counts first, so a point far to the right of a short line finds that
        // line's last character and not a closer one on the line above.
        const std::pair lineFirst(gap.y, gap.x);
        // On a tie the earlier character stays, and a label without characters returns -1.
        if (lineFirst >= shortest) continue;
        shortest = lineFirst;
        nearest = i;
    }
    return nearest;
}

std::optional<std::string> TextLabel::FindLink(Vector2 screenPoint) const {
    const Vector2 point = ScreenToLocal(GetObject(), screenPoint);
    for (const TextCharacter& character : Characters()) {
        if (character.Link < 0 || !Rect::FromMinMax(character.BottomLeft, character.TopRight).Contains(point)) continue;
        return Shaped().Source.Links[character.Link];
    }
    return std::nullopt;
}

void TextLabel::OnFieldsChanged() {
    Shaped_.reset();
    SetVerticesDirty();
    DropLayout();
}

void TextLabel::Paint(Painter& painter) {
    // Leaving here spares an empty or fully faded label the shaping and layout that Layout would
    // set off.
    if (Text_.empty() || Alpha() <= 0) return;
    PaintText(painter, Layout(), {GetColor(), MaterialOrDefault(), HorizontalMapping_, VerticalMapping_}, &Glyphs_);
}

void TextLabel::DropLayout() {
    Layout_.reset();
    Glyphs_.Forget();
    Measured_ = {};
    SetLayoutDirty();
}

const ShapedText& TextLabel::Shaped() const {
    if (Shaped_) return *Shaped_;
    // Comparing the strings means that a Text_ changed on its own is read as markup again.
    const bool isMarkup = PlainText_ != Text_;
    // The style's opening and closing are markup even around plain text, so only the text itself
    // is escaped.
    const std::string markup = TextStyle_.Opening + (isMarkup ? Text_ : RichText::Escape(Text_)) + TextStyle_.Closing;
    Shaped_ = ShapeMarkup(markup, Font_, FontStyle_);
    return *Shaped_;
}

TextSettings TextLabel::Settings() const {
    return {.FontSize = AutoSize_ ? FontSizeMax_ : FontSize_,
            .CharacterSpacing = CharacterSpacing_,
            .WordSpacing = WordSpacing_,
            .LineSpacing = LineSpacing_,
            .ParagraphSpacing = ParagraphSpacing_,
            .Wrap = WordWrapping_,
            .Overflow = Overflow_,
            .Horizontal = GetHorizontalAlignment(),
            .Vertical = GetVerticalAlignment()};
}

}  // namespace Velkor
