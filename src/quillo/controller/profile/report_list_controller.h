#pragma once

#include "engine/scene/component.h"
#include "quillo/domain/profile/report_reason.h"
#include "quillo/service/text/text_key.h"

namespace Velkor {
class Toggle;
class ToggleGroup;
}  // namespace Velkor

namespace Velkor::Quillo::Engine {
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

namespace ReportExtensions {
Service::TextKey ToTextKey(Domain::ReportReason reason);
}

/// One reason for reporting a player. Its toggle shows the check mark.
class ReportOptionController : public Component {
    REFLECTED(ReportOptionController);

public:
    Handle<ReportOptionController> Init(const Handle<ToggleGroup>& group, Domain::ReportReason reportReason,
                                        Action<const Handle<ReportOptionController>&> onOptionSelected,
                                        bool disabledDivider);
    Domain::ReportReason ReportReason() const { return ReportReason_; }

private:
    Handle<Toggle> OptionToggle_;
    /// Shown by the toggle while the option is chosen.
    Handle<GameObject> Checkmark_;
    Handle<Engine::TextController> TextLabel_;
    Handle<GameObject> Divider_;
    Domain::ReportReason ReportReason_ = Domain::ReportReason::Unknown;
    Action<const Handle<ReportOptionController>&> OnOptionSelected_;
};

/// The reasons for reporting a player. The report can be sent once one is chosen.
class ReportListController : public Component {
    REFLECTED(ReportListController);

public:
    Handle<ReportListController> Init();
    /// Unknown until one is chosen.
    Domain::ReportReason SelectedReportReason() const;

private:
    void OnSelectionChanged(const Handle<ReportOptionController>& option);

    Handle<ReportOptionController> ReportOptionControllerTemplate_;
    Handle<ToggleGroup> OptionToggleGroup_;
    Handle<RectTransform> Content_;
    Handle<Engine::MainButtonController> SubmitButton_;
    Handle<ReportOptionController> CurrentReportOptionController_;
};

}  // namespace Velkor::Quillo::Controller
