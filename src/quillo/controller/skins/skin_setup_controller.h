#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class Collectible;
class PlayerCollectible;
}  // namespace Velkor::Quillo::Domain
namespace Velkor::Quillo::View {
class SkinsSetupView;
}

namespace Velkor::Quillo::Controller {

/// Dresses a screen in what its two players have equipped. Whatever is null shows the default skin.
class SkinSetupController : public Component {
    REFLECTED(SkinSetupController);

public:
    void Setup(const Ref<Domain::PlayerCollectible>& playerCollectibles,
               const Ref<Domain::PlayerCollectible>& opponentCollectibles);
    void Setup(const Ref<Domain::Collectible>& playerTheme, const Ref<Domain::Collectible>& playerTimer,
               const Ref<Domain::Collectible>& playerFrame, const Ref<Domain::Collectible>& opponentTheme,
               const Ref<Domain::Collectible>& opponentTimer, const Ref<Domain::Collectible>& opponentFrame);

private:
    Handle<View::SkinsSetupView> SkinsSetupView_;
};

}  // namespace Velkor::Quillo::Controller
