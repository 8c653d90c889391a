#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

NAMED_ENUM(ReportPreset, ReportShort = 0, ReportTall, ReportSuccesful);

/// The frame of a report, with a layout for each of its stages. One that has been sent cannot be cancelled.
class ReportPopUpView : public Component {
    REFLECTED(ReportPopUpView);

public:
    void SetLayout(ReportPreset preset);

    void OnValidate(std::vector<std::string>& problems) override;

    /// The layout last set.
    ReportPreset PopUpPreset = ReportPreset::ReportShort;

private:
    Handle<GameObject> CloseButton_;
    Handle<GameObject> CancelButton_;
    Handle<DsLayoutChanger> LayoutChanger_;
};

using ReportWordPopUpView = ReportPopUpView;
using ReportPlayerPopUpView = ReportPopUpView;

}  // namespace Velkor::Quillo::View
