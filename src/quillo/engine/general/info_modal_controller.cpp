/*
 * Runs a paged pop-up by passing the clicks of its two buttons on to the carousel view, which
 * knows the current page. Both ways of opening store the close action and bind the buttons through
 * Wire before they show the view.
 */
#include "quillo/engine/general/info_modal_controller.h"

#include "base/field_table.h"
#include "quillo/view/widgets/popup_view.h"

namespace Velkor::Quillo::Engine {

FIELD_TABLE(InfoModalController, (Component), CloseButton_, ActionButton_, PopUpCarrousselView_, ContinueKey_,
            CompleteKey_, AnimateLastPageExit_);

void InfoModalController::Open(Action<> closeModal, const Handle<IAudioManager>& audioManager, Action<> onLastPage) {
    OnLastPage_ = std::move(onLastPage);
    Wire(std::move(closeModal), Bind(this, &InfoModalController::OnNextButtonClick), audioManager);
    PopUpCarrousselView_->ShowPopUp();
    // Comes after ShowPopUp, because the caption depends on the page the view is on.
    ShowCaption();
}

void InfoModalController::OpenSinglePage(int page, Action<> closeModal, const Handle<IAudioManager>& audioManager) {
    // Both buttons get the close handler, as there is no page to turn to.
    Wire(std::move(closeModal), Bind(this, &InfoModalController::OnCloseButtonClicked), audioManager);
    PopUpCarrousselView_->ShowSinglePagePopUp(page);
    ActionButton_->SetTextKey(CompleteKey_);
}

void InfoModalController::Wire(Action<> closeModal, Action<> onAction, const Handle<IAudioManager>& audioManager) {
    CloseModal_ = std::move(closeModal);
    CloseButton_->Init(Bind(this, &InfoModalController::OnCloseButtonClicked), audioManager);
    ActionButton_->Init(std::move(onAction), audioManager);
}

void InfoModalController::OnNextButtonClick() {
    // CloseModal_ removes the overlay, so the return keeps the view and the caption from being
    // touched afterwards.
    if (IsOnLastPage() && !AnimateLastPageExit_) return CloseModal_();
    PopUpCarrousselView_->ShowNextStep(OnLastPage_, CloseModal_);
    ShowCaption();
}

void InfoModalController::OnCloseButtonClicked() {
    PopUpCarrousselView_->HidePopUp(CloseModal_);
}

int InfoModalController::CurrentPage() const {
    return PopUpCarrousselView_->StepIndex();
}

bool InfoModalController::IsOnLastPage() const {
    return PopUpCarrousselView_->IsOnLastPage();
}

void InfoModalController::ShowCaption() {
    ActionButton_->SetTextKey(IsOnLastPage() ? CompleteKey_ : ContinueKey_);
}

}  // namespace Velkor::Quillo::Engine
