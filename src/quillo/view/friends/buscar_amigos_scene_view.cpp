/*
 * Plays the friends screen's three movements, each as one preset of the same kinemator. The
 * caller's callback is moved into the animation call, and no state is kept here, so the order of
 * calls is up to the caller.
 */
#include "quillo/view/friends/buscar_amigos_scene_view.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(BuscarAmigosSceneView, (Component), Kinemator_);

void BuscarAmigosSceneView::Init(Action<> onComplete) {
    Kinemator_->PlayAnimation(KinemationPreset::IntroPositive, std::move(onComplete));
}

void BuscarAmigosSceneView::ToSearch(Action<> onComplete) {
    Kinemator_->PlayAnimation(KinemationPreset::ActionPositive, std::move(onComplete));
}

void BuscarAmigosSceneView::ToList(Action<> onComplete) {
    Kinemator_->PlayAnimation(KinemationPreset::ActionNegative, std::move(onComplete));
}

}  // namespace Velkor::Quillo::View
