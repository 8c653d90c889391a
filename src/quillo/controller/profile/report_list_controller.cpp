/*
 * Builds the list of reasons for a report and remembers the chosen one. The list creates an option
 * for each reason and passes it a callback; an option that is switched on calls back with itself,
 * which records it and enables the submit button. The scene then reads the reason from the list.
 */
#include "quillo/controller/profile/report_list_controller.h"

#include "base/field_table.h"
#include "engine/controls/toggle.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

using Reason = Domain::ReportReason;
using Service::TextKey;

FIELD_TABLE(ReportOptionController, (Component), OptionToggle_, Checkmark_, TextLabel_, Divider_);
FIELD_TABLE(ReportListController, (Component), ReportOptionControllerTemplate_, OptionToggleGroup_, Content_,
            SubmitButton_);

TextKey ReportExtensions::ToTextKey(Reason reason) {
    switch (reason) {
        case Reason::LinguajarOfensivo:
            return TextKey::profile_report_friend_popup_ofensive_language_option;
        case Reason::Assedio:
            return TextKey::profile_report_friend_popup_harassment_option;
        case Reason::DiscursoDeOdio:
            return TextKey::profile_report_friend_popup_hate_speech_option;
        case Reason::NomeInapropriado:
            return TextKey::profile_report_friend_popup_improper_name_option;
        case Reason::Outro:
            return TextKey::profile_report_friend_popup_other_option;
        // Also catches enumerators added later: the list would show them with the unknown key, and
        // the default keeps compilers from warning about the missing case.
        default:
            return TextKey::unknown;
    }
}

Handle<ReportOptionController> ReportOptionController::Init(
    const Handle<ToggleGroup>& group, Reason reportReason,
    Action<const Handle<ReportOptionController>&> onOptionSelected, bool disabledDivider) {
    ReportReason_ = reportReason;
    OnOptionSelected_ = std::move(onOptionSelected);
    // Switched off before the listener is added, so the set-up cannot count as a choice.
    OptionToggle_->SetIsOn(false);
    OptionToggle_->SetGroup(group);
    OptionToggle_->OnValueChanged.Add(Bind(this, [this](bool isOn) {
        // Only switching on is reported; the option that loses the choice stays silent.
        if (isOn) OnOptionSelected_(this);
    }));
    TextLabel_->SetTextKey(ReportExtensions::ToTextKey(reportReason));
    Divider_->SetActive(!disabledDivider);
    return this;
}

Handle<ReportListController> ReportListController::Init() {
    // Lets the group start with no option on.
    OptionToggleGroup_->AllowSwitchOff = true;
    const auto reasons = EnumValues<Reason>();
    for (const Reason reason : reasons) {
        if (reason == Reason::Unknown) continue;
        // The divider is dropped for the last enumerator, so that none follows the final row. This
        // relies on Unknown not being the last.
        Instantiate(ReportOptionControllerTemplate_, Content_)
            ->Init(OptionToggleGroup_, reason, Bind(this, &ReportListController::OnSelectionChanged),
                   reason == reasons.back());
    }
    SubmitButton_->SetInteractable(false);
    return this;
}

Reason ReportListController::SelectedReportReason() const {
    return CurrentReportOptionController_ ? CurrentReportOptionController_->ReportReason() : Reason::Unknown;
}

void ReportListController::OnSelectionChanged(const Handle<ReportOptionController>& option) {
    // From the first choice on, one option has to stay on, so the selected reason cannot fall back
    // to Unknown.
    OptionToggleGroup_->AllowSwitchOff = false;
    CurrentReportOptionController_ = option;
    SubmitButton_->SetInteractable(true);
}

}  // namespace Velkor::Quillo::Controller
