#pragma once

#include "base/format.h"

#include <string>
#include <vector>

#include "quillo/service/text/text_key.h"
#include "quillo/view/widgets/tutorial_overlay_view.h"

namespace Velkor::Quillo::Engine {
class IAudioManager;
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

/// What a tutorial draws with. A step is SetupNewTutorial, then its settings, then ShowTutorial.
class TutorialOverlayController : public Component {
    REFLECTED(TutorialOverlayController);

public:
    /// The texts, the hand's target, the forced side, the orientation and the button's action stay as they were.
    void SetupNewTutorial(int layerOrder, const Handle<Engine::IAudioManager>& audioManager);
    /// While a step shows, this does nothing and never calls back.
    void ShowTutorial(Action<> onFinish = nullptr, bool showShadow = false);
    /// While none shows, this does nothing and never calls back.
    void CloseTutorial(Action<> onComplete = nullptr);
    bool ShowingTutorial() const { return ShowingTutorial_; }

    /// They stay lit and touchable.
    void HighlightObject(const std::vector<AnyObject>& objects) { Overlay().HighlightObject(objects); }
    /// The edges of the darkened part, as fractions of the screen.
    void SetOverlayMargin(float bottom, float top, float left, float right) {
        Overlay().SetOverlayMargin(bottom, top, left, right);
    }

    /// Null for no hand.
    void SetPointingObject(const AnyObject& object) { Overlay().SetPointingObject(object); }
    // Where the hand touches, as fractions of its target from the bottom left corner.
    void SetVerticalAlignmentPerc(float value) { Overlay().SetVerticalAlignmentPerc(value); }
    void SetHorizontalAlignmentPerc(float value) { Overlay().SetHorizontalAlignmentPerc(value); }

    void SetDialogBoxFocusedObj(const AnyObject& object) { Overlay().SetDialogBoxFocusedObj(object); }
    void SetDialogBoxTopLimit(const AnyObject& object) { Overlay().SetDialogBoxTopLimit(object); }
    void ForceDialogBoxTop() { Overlay().ForceDialogBoxTop(); }
    void ForceDialogBoxBottom() { Overlay().ForceDialogBoxBottom(); }
    void SetDialogBoxToHorizontalOrientation(float width) { Overlay().SetDialogBoxHorizontalOrientation(width); }
    void SetDialogFixedPosition(View::FixedPosition position) { Overlay().SetDialogFixedPosition(position); }
    /// An object between these fractions of the screen's width gets a centred box.
    void SetDialogBoxHorizontalMargin(float from, float to) { Overlay().SetDialogBoxHorizontalMargin(from, to); }
    void SetDialogBoxSizeToLarge() { Overlay().SetDialogBoxSizeToLarge(); }
    void SetDialogIcon(View::IconType icon) { Overlay().SetDialogIcon(icon); }

    void ShowHeaderText() { Overlay().ShowHeaderText(); }
    void SetHeaderText(Service::TextKey textKey);
    void SetContentText(Service::TextKey textKey);
    void SetContentText(Service::TextKey textKey, std::vector<FormatArgument> variables);
    /// It may hold markup, as the texts of the interface do.
    void SetContentText(const std::string& text);
    /// Shows the button.
    void SetOkButton(Action<> callBack);
    void SetButtonText(Service::TextKey textKey);

private:
    View::TutorialOverlayView& Overlay() const { return *TutorialOverlayView_; }

    Handle<View::TutorialOverlayView> TutorialOverlayView_;
    Handle<Engine::TextController> HeaderText_;
    Handle<Engine::TextController> ContentText_;
    Handle<Engine::MainButtonController> ButtonController_;

    bool ShowingTutorial_ = false;
    Handle<Engine::IAudioManager> AudioManager_;
};

}  // namespace Velkor::Quillo::Controller
