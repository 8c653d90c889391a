/*
 * Sets up a feature's card as open or locked by the player's level and decides what a tap on it
 * does. Init takes the lock state from the feature once; after that Unlock changes it, and the tap
 * handler, the view and IsUnlocked() follow.
 */
#include "quillo/controller/game_mode/unlockable_feature_card_controller.h"

#include "base/field_table.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/game_mode/game_mode_views.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(UnlockableFeatureCardController, (BaseCardController), View_, UnlockText_);

Handle<UnlockableFeatureCardController> UnlockableFeatureCardController::Init(
    const Ref<Domain::PlayerLocal>& playerLocal, const Handle<Engine::IAudioManager>& audioManager,
    const Ref<Domain::Feature>& feature, int index, Action<> onClick, Action<> onLockedClick) {
    constexpr int AnimatedCards = 6;
    IsUnlocked_ = feature->IsUnlocked(playerLocal);
    // The lock is read at the time of the tap, not when the handler is made. A card that Unlock
    // opens later therefore runs onClick without being set up again.
    const auto tap = [this, onClick, onLockedClick] {
        if (IsUnlocked_) return onClick();
        CardAudio()->PlaySound(Engine::SoundEffects::CliqueCardBloqueado);
        onLockedClick();
    };
    SetupCard(audioManager, CardType::GameMode, Bind(this, tap));
    SetCardClickable(IsUnlocked_ || onLockedClick);
    View_->Setup(IsUnlocked_);
    if (!IsUnlocked_) UnlockText_->SetVariables({feature->LevelDesbloqueio});
    ShowWithEntrySound(index, AnimatedCards);
    return this;
}

void UnlockableFeatureCardController::Unlock() {
    IsUnlocked_ = true;
    SetCardClickable(true);
    View_->Setup(true);
}

void UnlockableFeatureCardController::UpdateView() {
    View_->UpdateLockedMaterialLayer();
}

}  // namespace Velkor::Quillo::Controller
