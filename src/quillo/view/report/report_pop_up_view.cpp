/*
 * Switches the report's frame between its layouts and matches the buttons to the stage.
 */
#include "quillo/view/report/report_pop_up_view.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ReportPopUpView, (Component), CloseButton_, CancelButton_, LayoutChanger_, PopUpPreset);

void ReportPopUpView::SetLayout(ReportPreset preset) {
    PopUpPreset = preset;
    LayoutChanger_->ChangeTo(preset);
    // Closing and cancelling go together: both are offered in ReportShort and ReportTall, and both
    // disappear in ReportSuccesful.
    const bool canCancel = preset != ReportPreset::ReportSuccesful;
    CloseButton_->SetActive(canCancel);
    CancelButton_->SetActive(canCancel);
}

void ReportPopUpView::OnValidate(std::vector<std::string>& problems) {
    // Checks against the whole enum, because SetLayout passes any of its values to the layout
    // changer.
    RequireLayouts<ReportPreset>(problems, LayoutChanger_);
}

}  // namespace Velkor::Quillo::View
