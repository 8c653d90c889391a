/*
 * Builds a column of buttons from one template and ties each to a consent operation. The handlers
 * for the form await their operation and then rewrite the text, so the screen shows the state
 * after it. The operations' responses are not displayed; a failure appears in the log.
 */
#include <fmt/format.h>

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"
#include "platform/i_preferences.h"
#include "platform/platform.h"
#include "tamsel/cmp/consent_manager_platform.h"

namespace Velkor::Tamsel::Cmp::Debug {

/// A developer's screen, which runs the consent form's operations one by one and shows what the device has stored.
class CmpDebugController : public Component {
    REFLECTED(CmpDebugController);

private:
    void OnCreate() override {
        ConsentManagerPlatform_ = New<ConsentManagerPlatform>();
        AddButton("Initialize", Bind(this, &CmpDebugController::OnClickInit));
        AddButton("Show form if required", Bind(this, &CmpDebugController::OnClickShowFormIfRequired));
        AddButton("Show privacy form", Bind(this, &CmpDebugController::OnClickShowPrivacyForm));
        AddButton("Reset", Bind(this, &CmpDebugController::OnClickReset));

        // Read before the button is made, because its first caption is built from this flag.
        DebugForceEea_ = Platform::Get<Platform::IPreferences>()->GetInt(ConsentManagerPlatform::DebugForceEeaKey) == 1;
        // The label is kept, as it is the one caption that changes later.
        DebugForceEeaButtonText_ = AddButton(ForceEeaCaption(), Bind(this, &CmpDebugController::OnClickForceEea));
        AddButton("Back", Bind(this, &CmpDebugController::OnClickBack));
    }

    /// Gives the button's label.
    Handle<TextLabel> AddButton(const std::string& caption, Action<> onClick) {
        // The template must have a TextLabel somewhere among its children, since the caption is
        // written to it.
        const Handle<Button> button = Instantiate(ButtonTemplate_, Container_);
        button->OnClick.Add(std::move(onClick));
        const auto label = button->GetComponentInChildren<TextLabel>();
        label->SetPlainText(caption);
        return label;
    }

    Task<> OnClickInit() {
        co_await ConsentManagerPlatform_->Init();
        // Runs after a failure too, and then shows the answers last read.
        UpdateIabTcfText();
    }

    Task<> OnClickShowFormIfRequired() {
        co_await ConsentManagerPlatform_->ShowConsentFormIfRequired();
        UpdateIabTcfText();
    }

    Task<> OnClickShowPrivacyForm() {
        co_await ConsentManagerPlatform_->ShowPrivacyOptionsForm();
        UpdateIabTcfText();
    }

    void OnClickReset() {
        ConsentManagerPlatform_->Reset();
        UpdateIabTcfText();
    }

    void OnClickForceEea() {
        // Flipped first, because the caption is built from the new value.
        DebugForceEea_ = !DebugForceEea_;
        DebugForceEeaButtonText_->SetPlainText(ForceEeaCaption());
        ConsentManagerPlatform_->SetDebugSettings(DebugForceEea_);
    }

    // Unloads only the scene that holds this component; a scene beneath it stays open.
    Task<> OnClickBack() { return Stage::Current().UnloadScene(GetScene()); }

    void UpdateIabTcfText() {
        // The first line asks the form anew at each call, while the JSON below it is the copy from
        // the last reading. Until an operation has finished, nothing is written here.
        IabTcfDataText_->SetPlainText(fmt::format("PrivacyOptionsRequired - {}\n{}",
                                                  Spell(ConsentManagerPlatform_->PrivacyOptionsRequired()),
                                                  ConsentManagerPlatform_->IabTcfData().ToIndentedString()));
    }

    // Gives "Force EEA True" or "Force EEA False".
    std::string ForceEeaCaption() const { return fmt::format("Force EEA {}", Spell(DebugForceEea_)); }
    // Formatting the bool directly would give it in lower case.
    static const char* Spell(bool flag) { return flag ? "True" : "False"; }

    Handle<RectTransform> Container_;
    Handle<Button> ButtonTemplate_;
    Handle<TextLabel> IabTcfDataText_;

    Ref<IConsentManagerPlatform> ConsentManagerPlatform_;
    Handle<TextLabel> DebugForceEeaButtonText_;
    bool DebugForceEea_ = false;
};

// The three references to scene objects are listed; the other members are set in OnCreate.
FIELD_TABLE(CmpDebugController, (Component), Container_, ButtonTemplate_, IabTcfDataText_);

}  // namespace Velkor::Tamsel::Cmp::Debug
