/*
 * Checks the on-screen list of boot steps, where showing a step adds a label copied from a hidden
 * template and finishing it removes that label. A step is known by its two names together.
 */
#include "quillo/controller/debug/debug_boot_progress_controller.h"

#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

using DebugBootProgressTest = WidgetFixture;

TEST_F(DebugBootProgressTest, ListsAStepOnceAndForAsLongAsItRuns) {
    const auto list =
        Show("{DebugBootProgressController: , children: [{name: TextTemplate, active: false, style: body}]}");
    const auto progress = list->GetComponent<DebugBootProgressController>()->Init();

    progress->ShowBootableOnScreen("Config", "Load");
    // The inactive template is among the labels found, so the newest step is the last one.
    EXPECT_EQ(list->GetComponentsInChildren<TextLabel>().back()->DisplayedText(), "Booting \"Config.Load\".");
    EXPECT_THROW(progress->ShowBootableOnScreen("Config", "Load"), ArgumentError);

    progress->OnBootableFinished("Config", "Load", true);
    Step();
    EXPECT_EQ(list->GetComponentsInChildren<TextLabel>().size(), 1u);  // The template.
    // The step was forgotten when it finished, so finishing it twice throws.
    EXPECT_THROW(progress->OnBootableFinished("Config", "Load", true), KeyNotFoundError);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
