/*
 * Runs the info modal as a short series of pages driven by one table. The action button turns to
 * the next page, and on the last page it closes the modal. The scene passes two callbacks to the
 * controller: one pops the overlay, the other lets deep links close it.
 */
#include "quillo/controller/ladder/ladder_info_modal_scene.h"

#include <array>

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/ladder/ladder_scene_view.h"
#include "quillo/view/widgets/popup_view.h"

namespace Velkor::Quillo::Controller {

namespace {

using Service::TextKey;
using PopUpInfo = View::LadderInfoPopUpView::PopUpInfo;

struct ModalPage {
    PopUpInfo Picture;
    TextKey Title;
    TextKey Body;
};

// The order here is the order of showing. The last index and the number of dots are taken from the
// table's size, so a page added here needs no other change in the paging.
constexpr std::array Pages{
    ModalPage{PopUpInfo::Info1, TextKey::ladder_info_modal_tittle_01, TextKey::ladder_info_modal_text_01},
    ModalPage{PopUpInfo::Info2, TextKey::ladder_info_modal_tittle_02, TextKey::ladder_info_modal_text_02},
    ModalPage{PopUpInfo::Info3, TextKey::ladder_info_modal_tittle_03, TextKey::ladder_info_modal_text_03},
};
constexpr int LastPage = Pages.size() - 1;

}  // namespace

FIELD_TABLE(LadderInfoModalController, (Component), CloseButton_, ActionButton_, TittleText_, BodyText_, ButtonText_,
            LadderInfoPopUpView_, PageDots_);

void LadderInfoModalController::Init(Action<> onCloseClick, const Handle<Engine::IAudioManager>& audioManager,
                                     bool isFirstTimeShowing, Action<> onCanBeClosed) {
    // Both callbacks are stored before SetupPage, which calls OnCanBeClosed_ itself when the page
    // it shows is the last.
    OnCloseClick_ = std::move(onCloseClick);
    OnCanBeClosed_ = std::move(onCanBeClosed);
    SetupPage();
    ActionButton_->Init(Bind(this, &LadderInfoModalController::OnNextButtonClick), audioManager);
    // Leaving here also skips the OnCanBeClosed_ call below, so on a first showing the permission
    // waits for SetupPage to reach the last page.
    if (isFirstTimeShowing) return CloseButton_->SetActive(false);

    CloseButton_->Init(OnCloseClick_, audioManager);
    OnCanBeClosed_();
}

void LadderInfoModalController::SetupPage() {
    const ModalPage& page = Lists::At(Pages, CurrentPage_);
    const bool isLast = CurrentPage_ == LastPage;
    LadderInfoPopUpView_->SetInfoLayout(page.Picture);
    TittleText_->SetTextKey(page.Title);
    BodyText_->SetTextKey(page.Body);
    ButtonText_->SetTextKey(isLast ? TextKey::ladder_info_modal_complete_button
                                   : TextKey::ladder_info_modal_continue_button);
    PageDots_->Show(CurrentPage_, Lists::Count(Pages));
    // On a later showing this repeats the call already made by Init, so the callback must bear
    // being called twice. The scene's only sets a flag to true.
    if (isLast) OnCanBeClosed_();
}

void LadderInfoModalController::OnNextButtonClick() {
    // Without this return the index would go from 2 to 3, past the end of the three pages.
    if (CurrentPage_ == LastPage) return OnCloseClick_();
    ++CurrentPage_;
    SetupPage();
}

FIELD_TABLE(LadderInfoModalScene, (QuilloOverlayScene), LadderInfoModalController_);

Task<> LadderInfoModalScene::DidLoad() {
    co_await QuilloOverlayScene::DidLoad();
    // Both the close button and the last page's action button end in OnBackClick, so the modal has
    // a single way out.
    LadderInfoModalController_->Init(Bind(this, &LadderInfoModalScene::OnBackClick),
                                     GetManager<Engine::IAudioManager>(), SceneData()->IsFirstTimeShowing,
                                     Bind(this, &LadderInfoModalScene::EnableToBeClosedByDeepLink));
}

}  // namespace Velkor::Quillo::Controller
