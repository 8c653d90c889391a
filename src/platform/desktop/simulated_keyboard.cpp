/*
 * Plays the phone's on-screen keyboard. A hidden text field holds the text and the selection, and
 * both the computer's keys and the drawn ones type into it; PhoneKeyboard passes its events on to
 * the game as an INativeTextField. Focus drives everything else: it starts the slide, which
 * OnUpdate carries on frame by frame, and asks for a report of the keyboard's height, which goes
 * out in a later frame. The object outlives its owner just long enough for the keys to slide away.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "base/field_table.h"
#include "base/scope_guard.h"
#include "engine/controls/text_field.h"
#include "engine/scene/time.h"
#include "platform/desktop/keyboard_keys.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/i_native_keyboard.h"

namespace Velkor::Platform {

/// Where the computer's keys, the clipboard and the input method type.
class HiddenTextField : public TextField {
    REFLECTED(HiddenTextField);

public:
    Event<int> OnFieldStep;

    bool OnKey(const KeyInput& key) override {
        // The base class has the first say, so only a Tab, Up or Down that it leaves unused moves
        // between fields.
        if (TextField::OnKey(key)) return true;
        if (key.Code != Key::Tab && key.Code != Key::Up && key.Code != Key::Down) return false;
        // Up and Shift+Tab give -1, Down and plain Tab give 1.
        OnFieldStep.Invoke(key.Code == Key::Up || (key.Code == Key::Tab && key.Shift) ? -1 : 1);
        return true;
    }
};

FIELD_TABLE(HiddenTextField, (TextField));

/// The root of phone/keyboard: a hidden field, and the keys that slide up while it has the focus.
class PhoneKeyboard : public Component, public INativeTextField {
    REFLECTED(PhoneKeyboard);

public:
    void Init(const Weak<Object>& owner, Callback<bool()> mayOpen) {
        Owner_ = owner;
        MayOpen_ = std::move(mayOpen);
        Field_->OnValueChanged.Add(Bind(this, [this](std::string text) { OnValueChanged.Invoke(std::move(text)); }));
        Field_->OnCaretMoved.Add(Bind(this, [this] { OnSelectionChanged.Invoke(); }));
        Field_->OnFieldStep.Add(Bind(this, [this](int step) { OnFieldStep.Invoke(step); }));
        Field_->OnSubmit.Add(Bind(this, [this] { OnReturnPressed(); }));
        Keys_->OnText.Add(Bind(this, [this](const std::string& text) { Field_->OnText(text); }));
        // Goes in as a key press, so a drawn backspace edits the text by the same path as one on
        // the computer's keyboard.
        Keys_->OnBackspace.Add(Bind(this, [this] { Field_->OnKey({.Code = Key::Backspace}); }));
        Keys_->OnReturn.Add(Bind(this, [this] { OnReturnPressed(); }));
    }

    bool IsFocused() const override { return Focused_; }

    void SetFocus(bool focused) override {
        // Refuses before any state changes, so a silent keyboard raises no event. Giving up the
        // focus is never refused.
        if (focused && !MayOpen_()) return;
        const bool changes = std::exchange(Focused_, focused) != focused;
        // Asking again for a focus already held brings another report, except from inside a
        // handler of OnShowKeyboard: there it would ask for a new report in every frame without
        // end.
        if (changes || (focused && !Reporting_)) ReportAskedInFrame_ = Time::FrameCount();
        Field_->SetFocus(focused);
        if (!changes) return;
        if (focused) {
            ShowKeys();
        } else {
            // Reached only when the focus was really held, so a repeated SetFocus(false) ends the
            // edit once.
            OnEndEdit.Invoke(Field_->Text());
        }
    }

    void SetText(const std::string& text) override {
        Field_->SetTextWithoutNotify(text);
        OnValueChanged.Invoke(text);
    }

    int CaretPosition() const override { return Field_->CaretPosition(); }
    int SelectionAnchor() const override { return Field_->SelectionAnchor(); }
    void SetSelection(int anchor, int caret) override { Field_->SetSelection(anchor, caret); }

    void SetInputType(NativeInputType inputType) override { InputType_ = inputType; }
    void SetLanguage(const std::string& code) override { Language_ = code; }
    void CancelPendingMessages() override { ReportAskedInFrame_.reset(); }

private:
    static constexpr float SlideSeconds = 0.15f;

    void OnUpdate() override {
        // Runs in every frame once the owner is gone, which is harmless: after the first call the
        // focus no longer changes and SetFocus returns early.
        if (!Owner_) SetFocus(false);
        Slide();
        if (!Owner_ && Raised_ == 0) return DestroyObject();
        // Waits for a frame after the one that asked: a request made in frame 10 is answered in
        // frame 11 at the earliest, and several in one frame give a single report.
        if (ReportAskedInFrame_ && *ReportAskedInFrame_ < Time::FrameCount()) Report();
    }

    void OnRectResized() override {
        if (Focused_) ReportAskedInFrame_ = Time::FrameCount();
    }

    void ShowKeys() {
        Keys_->SetActive(true);
        // The game asks for the standard keyboard only where it needs Cyrillic.
        Keys_->ShowLanguage(Language_.value_or(InputType_ == NativeInputType::Standard ? "ru" : "en"));
        Slide();
    }

    void Slide() {
        const float step = Time::DeltaTime() / SlideSeconds;
        // Steps from the present height, so a change of focus halfway turns the slide round
        // without a jump.
        Raised_ = std::clamp(Raised_ + (Focused_ ? step : -step), 0.f, 1.f);
        RectTransform& keys = *Keys_->GetTransform();
        // The square slows the keys as they arrive: with Raised_ at 0.5 only a quarter of their
        // height is still below the screen.
        keys.SetAnchoredY(-keys.Height() * (1 - Raised_) * (1 - Raised_));
        Keys_->SetActive(Focused_ || Raised_ > 0);
    }

    void Report() {
        // Cleared before the handlers run, so that a change of focus made by one of them keeps its
        // own request for the next frame.
        ReportAskedInFrame_.reset();
        Reporting_ = true;
        const ScopeGuard done([this] { Reporting_ = false; });
        OnShowKeyboard.Invoke(Focused_, Focused_ ? Keys_->GetTransform()->AnchorMax().y : 0);
    }

    Handle<HiddenTextField> Field_;
    Handle<KeyboardKeys> Keys_;

    Weak<Object> Owner_;
    Callback<bool()> MayOpen_;
    NativeInputType InputType_ = NativeInputType::Plain;
    std::optional<std::string> Language_;
    std::optional<std::int64_t> ReportAskedInFrame_;
    /// From 0, below the screen, to 1.
    float Raised_ = 0;
    bool Focused_ = false;
    bool Reporting_ = false;
};

FIELD_TABLE(PhoneKeyboard, (Component), Field_, Keys_);

namespace {

/// With its switch on `silent` the keyboard does not come up.
class SimulatedKeyboard : public StandIn, public INativeKeyboard {
public:
    explicit SimulatedKeyboard(SimulatedPhone& phone) : StandIn(phone) { phone.AddSwitch(Name, {"succeed", "silent"}); }

    Handle<INativeTextField> CreateField(const Weak<Object>& owner) override {
        const auto keyboard = PhoneScreen::Show("phone/keyboard", PhoneLayer::Keyboard)->GetComponent<PhoneKeyboard>();
        // The switch is read at each request for focus, so turning it also affects fields that
        // already exist.
        keyboard->Init(owner, Bind(this, [this] { return Phone->Switch(Name) != "silent"; }));
        return keyboard;
    }

private:
    static constexpr const char* Name = "keyboard";
};

const bool Registered = RegisterStandIn<SimulatedKeyboard, INativeKeyboard>();

}  // namespace

}  // namespace Velkor::Platform
