/*
 * Declares a component with two ways in: Init for the local player, with navigation and progress,
 * and InitProfile for a player whose progress is not shown. Both return the component itself, so a
 * call can be chained.
 */
#pragma once

#include "engine/scene/component.h"

namespace Velkor {
class Button;
class Image;
}  // namespace Velkor

namespace Velkor::Quillo::Domain {
class PlayerLevel;
class PlayerLocal;
class PlayerResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class ProfilePictureController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

/// A player's picture and level and, where the layout has them, the progress to the next one.
class ProfileProgressController : public Component {
    REFLECTED(ProfileProgressController);

public:
    // Calls InitProfile itself, so a caller needs one or the other. A repeated call replaces the
    // profile button's handler.
    Handle<ProfileProgressController> Init(const Ref<Domain::PlayerLocal>& playerLocal,
                                           const Ref<Service::IImageFetcherService>& imageFetcherService,
                                           const Handle<Engine::IAudioManager>& audioManager,
                                           Action<const Ref<Domain::PlayerResumo>&> goToProfile, Action<> openXpRoad);
    /// The picture and the level alone.
    Handle<ProfileProgressController> InitProfile(const Ref<Domain::PlayerResumo>& player,
                                                  const Ref<Service::IImageFetcherService>& imageFetcherService);
    // Leaves the level and the progress as they were last written.
    void UpdatePicture();

private:
    // Writes to whichever progress parts the layout has and skips the others.
    void ShowProgress(const Domain::PlayerLevel& level);

    Handle<Button> ProfileButton_;
    Handle<Engine::TextController> LevelText_;
    Handle<Engine::TextController> XpText_;
    Handle<Engine::ProfilePictureController> Picture_;
    // Two ways to draw the same bar; if both are set, the image is the one driven.
    Handle<Image> ProgressFillImage_;
    Handle<RectTransform> ProgressFillByAnchor_;
    Handle<Engine::ButtonController> XpRoadButtonController_;
};

}  // namespace Velkor::Quillo::Controller
