#pragma once

#include "quillo/controller/home/cards/base_card_controller.h"

namespace Velkor::Quillo::Domain {
class Feature;
class PlayerLocal;
}  // namespace Velkor::Quillo::Domain
namespace Velkor::Quillo::Engine {
class TextController;
}
namespace Velkor::Quillo::View {
class UnlockableFeatureCardView;
}

namespace Velkor::Quillo::Controller {

/// The card of a feature that opens with the player's level. Until then it shows a lock and that level.
class UnlockableFeatureCardController : public BaseCardController {
    REFLECTED(UnlockableFeatureCardController);

public:
    /// Without `onLockedClick` a locked card takes no taps.
    Handle<UnlockableFeatureCardController> Init(const Ref<Domain::PlayerLocal>& playerLocal,
                                                 const Handle<Engine::IAudioManager>& audioManager,
                                                 const Ref<Domain::Feature>& feature, int index, Action<> onClick,
                                                 Action<> onLockedClick = nullptr);
    void Unlock();
    /// After the card's content has changed.
    void UpdateView();
    bool IsUnlocked() const { return IsUnlocked_; }

private:
    Handle<View::UnlockableFeatureCardView> View_;
    /// Its text takes the level.
    Handle<Engine::TextController> UnlockText_;

    bool IsUnlocked_ = false;
};

}  // namespace Velkor::Quillo::Controller
