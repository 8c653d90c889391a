/*
 * Lays out the character keys of one layout page and turns presses into text, backspace and return
 * events. OnCreate wires the fixed keys once; ShowLanguage chooses a layout and opens its letters,
 * and ShowPage works out the key width and has FillRow replace the keys of each row. LayoutIndex_
 * and ShowsExtras_ hold what is on display.
 */
#include "platform/desktop/keyboard_keys.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"
#include "engine/text/text_label.h"

namespace Velkor::Platform {

FIELD_TABLE(PhoneKey, (Selectable), Label_, Repeats_);
FIELD_TABLE(KeyboardLayout, (), Language, Letters, Extras, ExtrasLabel, LettersLabel);
FIELD_TABLE(KeyboardKeys, (Component), Layouts_, Rows_, KeyTemplate_, BackspaceKey_, PageKey_, SpaceKey_, ReturnKey_);

namespace {

constexpr float FirstRepeatSeconds = 0.4f;
constexpr float RepeatSeconds = 0.07f;
constexpr int FewestColumns = 10;

}  // namespace

void PhoneKey::SetLabel(const std::string& text) {
    Label_->SetPlainText(text);
}

void PhoneKey::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Repeats_) Repetition_ = CallRepeating(FirstRepeatSeconds, RepeatSeconds, OnPress);
    // The press comes last because, on the extras page, a character key turns the page, which
    // destroys the row's keys, this one among them.
    OnPress();
}

void PhoneKey::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    Repetition_.Cancel();
}

void KeyboardKeys::OnCreate() {
    BackspaceKey_->OnPress = Bind(this, [this] { OnBackspace.Invoke(); });
    PageKey_->OnPress = Bind(this, [this] { ShowPage(!ShowsExtras_); });
    // Unlike a character key, space leaves the extras page open.
    SpaceKey_->OnPress = Bind(this, [this] { OnText.Invoke(" "); });
    ReturnKey_->OnPress = Bind(this, [this] { OnReturn.Invoke(); });
}

void KeyboardKeys::ShowLanguage(const std::string& code) {
    // A search without a match gives a negative index, which becomes 0.
    LayoutIndex_ = std::max(0, Lists::FindIndex(Layouts_, [&](const auto& each) { return each.Language == code; }));
    ShowPage(false);
}

// Each page needs a text for every entry of Rows_, because the loop counts the rows and not the
// texts.
void KeyboardKeys::ShowPage(bool extras) {
    ShowsExtras_ = extras;
    const KeyboardLayout& layout = Lists::At(Layouts_, LayoutIndex_);
    const std::vector<std::string>& page = extras ? layout.Extras : layout.Letters;
    PageKey_->SetLabel(extras ? layout.LettersLabel : layout.ExtrasLabel);

    // The longest text sets one key width for the whole page, and a page of short texts still
    // counts as ten columns, so its keys do not grow.
    int columns = FewestColumns;
    for (const std::string& row : page) columns = std::max(columns, Strings::Length(row));
    for (int index = 0; index < Lists::Count(Rows_); ++index) {
        const Handle<GameObject>& row = Lists::At(Rows_, index);
        const std::u32string characters = Strings::ToUtf32(Lists::At(page, index));
        // The last row is narrower than the others, to leave room for the backspace key.
        const float rowShare = row->GetTransform()->AnchorMax().x - row->GetTransform()->AnchorMin().x;
        // The share is relative to the row. With 10 columns, a row 0.8 wide gets 1 / 8 = 0.125,
        // which is 0.1 of the full width, as in a full row. If it holds 9 characters, 9 exceeds 8
        // and the keys shrink to 1 / 9 so that they fit.
        const float keyShare =
            1 / std::max(static_cast<float>(columns) * rowShare, static_cast<float>(characters.size()));
        FillRow(row, characters, keyShare);
    }
}

void KeyboardKeys::FillRow(const Handle<GameObject>& row, const std::u32string& characters, float keyShare) {
    row->DestroyChildren();
    // Centres the keys: seven of 0.125 fill 0.875 of the row, so the first starts at 0.0625.
    float left = (1 - keyShare * static_cast<float>(characters.size())) / 2;
    for (const char32_t character : characters) {
        const std::string text = Strings::ToUtf8(character);
        const Handle<PhoneKey> key = Instantiate(KeyTemplate_, row);
        key->SetName("Key" + text);
        key->SetLabel(text);
        key->GetTransform()->SetAnchors({left, 0}, {left + keyShare, 1});
        key->OnPress = Bind(this, [this, text] {
            OnText.Invoke(text);
            if (ShowsExtras_) ShowPage(false);
        });
        left += keyShare;
    }
}

}  // namespace Velkor::Platform
