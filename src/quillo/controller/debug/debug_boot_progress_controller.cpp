/*
 * Shows a line of text for each boot step in progress and removes it when the step finishes. Both
 * methods build the same key from step and method name, so they must be called with the same pair.
 */
#include "quillo/controller/debug/debug_boot_progress_controller.h"

#include "base/field_table.h"
#include "engine/text/text_label.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(DebugBootProgressController, (Component), TextTemplate_);

Handle<DebugBootProgressController> DebugBootProgressController::Init() {
    Bootables_.clear();
    return this;
}

void DebugBootProgressController::ShowBootableOnScreen(const std::string& stepName, const std::string& methodName) {
    // For example, "Ads" and "Load" give "Ads.Load".
    const std::string key = stepName + "." + methodName;
    if (Bootables_.contains(key)) throw ArgumentError("The boot step " + key + " is listed already.");
    const auto line = Instantiate(TextTemplate_, TextTemplate_->Parent());
    line->SetPlainText("Booting \"" + key + "\".");
    // The template is inactive and so is its copy, until this call.
    line->SetActive(true);
    Bootables_.emplace(key, line);
}

// The success flag is ignored: a failed step loses its line as well.
void DebugBootProgressController::OnBootableFinished(const std::string& stepName, const std::string& methodName, bool) {
    const std::string key = stepName + "." + methodName;
    const auto found = Bootables_.find(key);
    if (found == Bootables_.end()) throw KeyNotFoundError("The boot step " + key + " is not listed.");
    if (!found->second) return;
    Destroy(found->second);
    Bootables_.erase(found);
}

}  // namespace Velkor::Quillo::Controller
