/*
 * Edits one line held as UTF-32, so that an index is a code point, and converts from and to UTF-8
 * at the edges. Edits go through Insert: Erase stretches the selection over what must go and then
 * inserts nothing. Erase and Move share PositionAfter, and both ends of the selection stay between
 * 0 and the length.
 */
#include "engine/controls/text_editor.h"

#include <algorithm>

#include "base/strings.h"

namespace Velkor {
namespace {

std::u32string OnOneLine(std::string_view text) {
    std::u32string line;
    for (const char32_t character : Strings::ToUtf32(text)) {
        if (character == '\n' || character == '\t') {
            line += ' ';
        } else if (Chars::CategoryOf(character) != CharCategory::Control) {
            line += character;
        }
    }
    return line;
}

}  // namespace

std::string TextEditor::Text() const {
    return Strings::ToUtf8(Text_);
}

void TextEditor::SetText(std::string_view text) {
    Text_ = Strings::ToUtf32(text);
    // Clamps both ends to the new text: a caret at 8 lands at 5 when five code points remain.
    Select(Anchor_, Caret_);
}

int TextEditor::SelectionStart() const {
    return std::min(Anchor_, Caret_);
}

int TextEditor::SelectionEnd() const {
    return std::max(Anchor_, Caret_);
}

std::string TextEditor::SelectedText() const {
    return Strings::ToUtf8(Text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::Select(int anchor, int caret) {
    Anchor_ = std::clamp(anchor, 0, Length());
    Caret_ = std::clamp(caret, 0, Length());
}

void TextEditor::Insert(std::string_view text, int limit) {
    const int start = SelectionStart();
    Text_.erase(start, SelectionEnd() - start);
    std::u32string typed = OnOneLine(text);
    // Counts the room after the selection has gone: with a limit of 10 and 3 of 8 characters
    // selected, 5 may come in. SetText ignores the limit, so the room can be negative and is held
    // at 0.
    if (limit > 0) typed = typed.substr(0, std::max(0, limit - Length()));
    Text_.insert(start, typed);
    Anchor_ = Caret_ = start + static_cast<int>(typed.size());
}

void TextEditor::Erase(int direction, Stride stride) {
    if (!HasSelection()) Caret_ = PositionAfter(direction, stride);
    Insert("");
}

void TextEditor::Move(int direction, Stride stride, bool extendSelection) {
    const bool collapses = HasSelection() && !extendSelection && stride == Stride::Character;
    if (collapses) {
        // Goes to an edge of the selection instead of taking a step: with 2 to 5 selected, left
        // gives 2 and right gives 5.
        Caret_ = direction < 0 ? SelectionStart() : SelectionEnd();
    } else {
        Caret_ = PositionAfter(direction, stride);
    }
    if (!extendSelection) Anchor_ = Caret_;
}

int TextEditor::PositionAfter(int direction, Stride stride) const {
    const int end = direction < 0 ? 0 : Length();
    if (stride == Stride::Line || Caret_ == end) return end;

    int position = Caret_;
    if (stride == Stride::Character) {
        // The caret never parts a letter from its accents.
        do {
            position += direction;
        } while (position != end && Chars::CategoryOf(Text_[position]) == CharCategory::NonSpacingMark);
        return position;
    }
    // Looks at the character about to be crossed. Spaces go first, then the word: in "ab cd",
    // going left from 5 gives 3, and then 0.
    const auto nextIsSpace = [&] { return Chars::IsWhiteSpace(Text_[direction < 0 ? position - 1 : position]); };
    while (position != end && nextIsSpace()) position += direction;
    while (position != end && !nextIsSpace()) position += direction;
    return position;
}

}  // namespace Velkor
