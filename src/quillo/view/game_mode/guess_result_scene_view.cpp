/*
 * Brings the result screen in and out. Show switches the layout before it starts the intro, so the
 * entrance plays on the arrangement that fits the XP panel, while Hide leaves the layout alone and
 * plays the outro.
 */
#include "quillo/view/game_mode/guess_result_scene_view.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(GuessResultSceneView, (Component), SceneLayoutHelper_, SceneKinemator_);

namespace {

// Both names must exist as layouts on SceneLayoutHelper_. Show and OnValidate share these
// constants, so a rename here changes the check as well.
constexpr const char* WithXpRoad = "Xp Road Active";
constexpr const char* WithoutXpRoad = "Xp Road Inactive";

}  // namespace

void GuessResultSceneView::Show(bool xpRoad, Action<> onComplete) {
    SceneLayoutHelper_->ChangeTo(xpRoad ? WithXpRoad : WithoutXpRoad);
    SceneKinemator_->PlayAnimation(KinemationPreset::Intro, std::move(onComplete));
}

void GuessResultSceneView::Hide(Action<> onComplete) {
    SceneKinemator_->PlayAnimation(KinemationPreset::Outro, std::move(onComplete));
}

void GuessResultSceneView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, SceneLayoutHelper_, {WithXpRoad, WithoutXpRoad});
}

}  // namespace Velkor::Quillo::View
