#pragma once

#include <string>
#include <string_view>

namespace Velkor {

/// One line of text with a caret and a selection, and the edits that a keyboard makes to it.
/// Positions count code points. The selection runs from the anchor to the caret.
class TextEditor {
public:
    enum class Stride { Character, Word, Line };

    std::string Text() const;
    int Length() const { return static_cast<int>(Text_.size()); }
    /// The caret and the anchor stay where they are, as far as the new text allows.
    void SetText(std::string_view text);

    int Caret() const { return Caret_; }
    int Anchor() const { return Anchor_; }
    int SelectionStart() const;
    int SelectionEnd() const;
    bool HasSelection() const { return Caret_ != Anchor_; }
    std::string SelectedText() const;
    /// Both ends are held inside the text.
    void Select(int anchor, int caret);

    /// Replaces the selection. Line breaks and tabs become spaces and other control characters are dropped, as is
    /// whatever would make the text longer than `limit` (0 for no limit).
    void Insert(std::string_view text, int limit = 0);
    /// Erases the selection, or else one stride to the left (-1) or right (+1) of the caret.
    void Erase(int direction, Stride stride);
    void Move(int direction, Stride stride, bool extendSelection);

private:
    int PositionAfter(int direction, Stride stride) const;

    std::u32string Text_;
    int Caret_ = 0;
    int Anchor_ = 0;
};

}  // namespace Velkor
