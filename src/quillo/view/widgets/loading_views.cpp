#include "quillo/view/widgets/loading_views.h"

#include "base/field_table.h"
#include "engine/render/canvas_group.h"
#include "quillo/vfx/loading_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(OverlayLoadingView, (Component), ContainerCanvas_, OverlayLoadingVfx_);

void OverlayLoadingView::Show(Action<> callback) {
    // The end of a fade-out that is still running would switch the overlay off again.
    OverlayLoadingVfx_->KillSequences();
    ContainerCanvas_->SetBlocksRaycasts(true);
    OverlayLoadingVfx_->ShowAnim(ContainerCanvas_, std::move(callback));
}

void OverlayLoadingView::Hide(Action<> callback) {
    // The loading is over once the last key is gone, and back already reaches the screen behind: so do taps, while
    // the overlay fades away.
    ContainerCanvas_->SetBlocksRaycasts(false);
    OverlayLoadingVfx_->HideAnim(ContainerCanvas_, std::move(callback));
}

FIELD_TABLE(BottomLoadingView, (Component), BottomLoadingVfx_, LoadingCard_, LoadingCardCanvasGroup_,
            LoadingCardInitiaPosY_);

void BottomLoadingView::Setup() {
    LoadingCardFinalPosY_ = LoadingCard_->AnchoredPosition().y;
    LoadingCardCanvasGroup_->SetAlpha(0);
    LoadingCard_->SetAnchoredY(LoadingCardInitiaPosY_);
}

void BottomLoadingView::Show() {
    BottomLoadingVfx_->SlideAndFade(LoadingCard_, LoadingCardFinalPosY_, LoadingCardCanvasGroup_, 1, nullptr);
}

void BottomLoadingView::Hide(Action<> onComplete) {
    BottomLoadingVfx_->SlideAndFade(LoadingCard_, LoadingCardInitiaPosY_, LoadingCardCanvasGroup_, 0,
                                    std::move(onComplete));
}

}  // namespace Velkor::Quillo::View
