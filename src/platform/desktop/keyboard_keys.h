#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/controls/selectable.h"

namespace Velkor {
class TextLabel;
}

namespace Velkor::Platform {

/// A key of the on-screen keyboard. It acts as it goes down.
class PhoneKey : public Selectable {
    REFLECTED(PhoneKey);

public:
    Action<> OnPress;

    void SetLabel(const std::string& text);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Handle<TextLabel> Label_;
    /// Acts again and again while it is held.
    bool Repeats_ = false;

    ScheduledCall Repetition_;
};

/// The keys of one language: a text for each row, on two pages.
struct KeyboardLayout {
    REFLECTED(KeyboardLayout);

    std::string Language;
    std::vector<std::string> Letters;
    std::vector<std::string> Extras;
    /// What the key that turns the page says on each.
    std::string ExtrasLabel;
    std::string LettersLabel;
};

/// The keys of the on-screen keyboard.
class KeyboardKeys : public Component {
    REFLECTED(KeyboardKeys);

public:
    /// An unknown language gets the first layout.
    void ShowLanguage(const std::string& code);

    Event<std::string> OnText;
    Event<> OnBackspace;
    Event<> OnReturn;

protected:
    void OnCreate() override;

private:
    void ShowPage(bool extras);
    void FillRow(const Handle<GameObject>& row, const std::u32string& characters, float keyShare);

    std::vector<KeyboardLayout> Layouts_;
    std::vector<Handle<GameObject>> Rows_;
    Handle<PhoneKey> KeyTemplate_;
    Handle<PhoneKey> BackspaceKey_;
    Handle<PhoneKey> PageKey_;
    Handle<PhoneKey> SpaceKey_;
    Handle<PhoneKey> ReturnKey_;

    int LayoutIndex_ = 0;
    bool ShowsExtras_ = false;
};

}  // namespace Velkor::Platform
