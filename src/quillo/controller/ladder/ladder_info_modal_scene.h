/*
 * Declares the modal that explains the ladder and the overlay scene that hosts it. The controller
 * owns the paging and knows nothing of scenes; it reports through two callbacks, which the scene
 * binds to its own methods.
 */
#pragma once

#include "quillo/controller/ladder/ladder_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class LadderInfoPopUpView;
class PageDotsView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

/// Turns the three pages that explain the ladder.
class LadderInfoModalController : public Component {
    REFLECTED(LadderInfoModalController);

public:
    /// The first showing has no close button, and calls `onCanBeClosed` only on its last page.
    void Init(Action<> onCloseClick, const Handle<Engine::IAudioManager>& audioManager, bool isFirstTimeShowing,
              Action<> onCanBeClosed);

private:
    void SetupPage();
    void OnNextButtonClick();

    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::ButtonController> ActionButton_;
    Handle<Engine::TextController> TittleText_;
    Handle<Engine::TextController> ButtonText_;
    Handle<Engine::TextController> BodyText_;
    Handle<View::LadderInfoPopUpView> LadderInfoPopUpView_;
    Handle<View::PageDotsView> PageDots_;

    // Kept after Init because the action button needs it too, once the last page is reached.
    Action<> OnCloseClick_;
    Action<> OnCanBeClosed_;
    // Index into the page table, from 0 to the last page. It only moves forward; there is no way
    // back to an earlier page.
    int CurrentPage_ = 0;
};

/// Explains the ladder.
class LadderInfoModalScene : public QuilloBaseOverlayScene<LadderInfoModalSceneData> {
    REFLECTED(LadderInfoModalScene);

public:
    // Deep links may not close the modal until the controller allows it: at once on a later
    // showing, on the last page on the first.
    LadderInfoModalScene() { CanBeClosedByDeeplink = false; }

    Task<> DidLoad() override;
    void OnBackClick() override { PopOverlay(); }

private:
    void EnableToBeClosedByDeepLink() { CanBeClosedByDeeplink = true; }

    Handle<LadderInfoModalController> LadderInfoModalController_;
};

}  // namespace Velkor::Quillo::Controller
