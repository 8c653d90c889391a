/*
 * Edits a single line of text without any window, checking positions, limits and erasing by code
 * point and by word.
 */
#include "engine/controls/text_editor.h"

#include <gtest/gtest.h>

namespace Velkor {
namespace {

using enum TextEditor::Stride;

TEST(TextEditor, PositionsCountCodePoints) {
    TextEditor editor;
    editor.Insert("ёжик");
    editor.Move(-1, Character, false);
    // Each Cyrillic letter takes two bytes, but a move counts it as one. The caret goes from 4 to
    // 3, then to 2 while selecting the third letter.
    editor.Move(-1, Character, true);
    EXPECT_EQ(editor.SelectedText(), "и");

    editor.Insert("éé");
    EXPECT_EQ(editor.Text(), "ёжééк");
    EXPECT_EQ(editor.Caret(), 4);

    editor.SetText("я");
    EXPECT_EQ(editor.Caret(), 1);
}

TEST(TextEditor, PastedTextIsOneLineWithinTheLimit) {
    TextEditor editor;
    // The line break becomes one space and the control character is dropped before the limit of 4
    // applies.
    editor.Insert("a\r\nb\x07z-long", 4);
    EXPECT_EQ(editor.Text(), "a bz");

    editor.Select(0, 2);
    // Replacing two of the four characters leaves room for two.
    editor.Insert("12345", 4);
    EXPECT_EQ(editor.Text(), "12bz");
}

TEST(TextEditor, ErasesWordsAndWholeAccentedLetters) {
    TextEditor editor;
    editor.Insert("cafe\u0301 au  ");
    // The last letter of "cafe" is followed by a combining accent. Erasing a word takes "au" with
    // its trailing spaces, then one step takes the space and another takes the letter and accent
    // together.
    editor.Erase(-1, Word);
    editor.Erase(-1, Character);
    editor.Erase(-1, Character);
    EXPECT_EQ(editor.Text(), "caf");

    // Erasing past either end changes nothing.
    editor.Erase(+1, Character);
    editor.Move(-1, Line, false);
    editor.Erase(-1, Character);
    EXPECT_EQ(editor.Text(), "caf");
}

}  // namespace
}  // namespace Velkor
