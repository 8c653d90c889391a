#pragma once

#include "quillo/engine/general/button_controller.h"

namespace Velkor::Quillo::View {
class PopUpCarrousselView;
}

namespace Velkor::Quillo::Engine {

/// Pages through a pop-up made from templates/kit/info_modal: the action button turns the pages and closes the last,
/// and the close button closes any. A modal with rules of its own derives from this and overrides the two clicks.
class InfoModalController : public Component {
    REFLECTED(InfoModalController);

public:
    /// At the first page. `closeModal` removes the overlay; `onLastPage` runs when that page is turned to.
    void Open(Action<> closeModal, const Handle<IAudioManager>& audioManager, Action<> onLastPage = nullptr);
    /// Shows one page alone, which either button closes.
    void OpenSinglePage(int page, Action<> closeModal, const Handle<IAudioManager>& audioManager);

    virtual void OnNextButtonClick();
    /// Plays the pop-up's exit, then closes.
    virtual void OnCloseButtonClicked();

    int CurrentPage() const;

protected:
    bool IsOnLastPage() const;

    Handle<ButtonController> CloseButton_;
    Handle<ButtonController> ActionButton_;
    Handle<View::PopUpCarrousselView> PopUpCarrousselView_;
    // The action button's caption before the last page, and on it.
    Service::TextKey ContinueKey_ = Service::TextKey::ladder_info_modal_continue_button;
    Service::TextKey CompleteKey_ = Service::TextKey::ladder_info_modal_complete_button;
    /// False closes the last page at once, without the pop-up's exit.
    bool AnimateLastPageExit_ = true;

    Action<> CloseModal_;

private:
    void Wire(Action<> closeModal, Action<> onAction, const Handle<IAudioManager>& audioManager);
    void ShowCaption();

    Action<> OnLastPage_;
};

}  // namespace Velkor::Quillo::Engine
