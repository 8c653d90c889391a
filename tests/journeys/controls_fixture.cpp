/*
 * At start it fills a list with copies of one template row and subscribes to the text field,
 * toggle, slider, dropdown and Back key. Except for the toggle's, the handlers end in Say, which
 * overwrites a single status label, so only the latest message can be read. AddRow makes a further
 * row at run time and reports it only once the coin's animation has ended.
 */
#include <fmt/format.h>

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_field.h"
#include "engine/controls/toggle.h"
#include "engine/input/event_system.h"
#include "engine/text/text_label.h"

namespace Velkor {

/// Makes each control of the fixture scene say what happened to it, so that a journey or a person can see it.
class ControlsFixture : public Component {
    REFLECTED(ControlsFixture);

protected:
    void OnStart() override {
        for (int row = 1; row <= InitialRows; ++row) NewRow(fmt::format("Row {}", row));
        for (const char* language : {"English", "Português", "Русский"})
            Language_->AddOption(New<DropdownOption>(language));

        Name_->OnSubmit.Add(Bind(this, &ControlsFixture::AddRow));
        // The toggle switches off only the button: submitting the text field calls AddRow directly
        // and does not pass through it.
        Lock_->OnValueChanged.Add(Bind(this, [this](bool locked) { Add_->SetInteractable(!locked); }));
        Volume_->OnValueChanged.Add(Bind(this, [this](float value) { Say(fmt::format("Volume {:.1f}", value)); }));
        Language_->OnValueChanged.Add(Bind(this, [this] { Say("Chose " + Language_->CurrentOption()->Text); }));
        EventSystem::Current().BackTapped.Add(Bind(this, [this] { Say("Back"); }));
    }

private:
    static constexpr int InitialRows = 30;

    void AddRow() {
        // Copied before the field is emptied below, since the closing message still needs the word
        // after both scalings have run.
        const std::string word = Name_->Text();
        NewRow(word)->SetSiblingIndex(1);
        Name_->SetText("");
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(Coin_, 1.6f, 0.3f).SetEase(EaseType::OutBack))
            .Append(Tweens::Scale(Coin_, 1.f, 0.3f))
            .OnComplete(Bind(this, [this, word] { Say("Added " + word); }));
    }

    Handle<Button> NewRow(const std::string& word) {
        const Handle<Button> row = Instantiate(RowTemplate_, Rows_);
        row->GetComponentInChildren<TextLabel>()->SetPlainText(word);
        // The word is captured by value, because the row outlives the string that the caller
        // passed, which in OnStart is a temporary.
        row->OnClick.Add(Bind(this, [this, word] { Say("Tapped " + word); }));
        return row;
    }

    void Say(const std::string& text) { Status_->SetPlainText(text); }

    // No handle is assigned in this class, so they must be filled from outside before OnStart,
    // which uses them unchecked.
    Handle<TextLabel> Status_;
    Handle<TextField> Name_;
    Handle<Button> Add_;
    Handle<Toggle> Lock_;
    Handle<Slider> Volume_;
    Handle<Dropdown> Language_;
    Handle<GameObject> Rows_;
    Handle<Button> RowTemplate_;
    Handle<GameObject> Coin_;
};

FIELD_TABLE(ControlsFixture, (Component), Status_, Name_, Add_, Lock_, Volume_, Language_, Rows_, RowTemplate_, Coin_,
            AddRow);

}  // namespace Velkor
