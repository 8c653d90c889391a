#pragma once

#include "base/task.h"
#include "engine/layout/layout_group.h"
#include "quillo/vfx/loading_vfx.h"
#include "quillo/view/widgets/quillo_scroll_rect_view.h"

namespace Velkor::Quillo::View {

/// The indicator of a pull to refresh.
class CardsRefreshView : public Component {
    REFLECTED(CardsRefreshView);

public:
    void Setup() { SetAlpha(0); }
    void SetAlpha(float alpha) { CanvasGroup_->SetAlpha(alpha); }
    void StartLoadingAnim() { CardsRefreshVfx_->RotateLoop(IconLoading_); }
    void Hide();

private:
    Handle<CanvasGroup> CanvasGroup_;
    Handle<RectTransform> IconLoading_;
    Handle<Vfx::CardsRefreshVfx> CardsRefreshVfx_;
};

/// The strip of match cards at home, which refreshes when it is pulled to the right and let go.
/// templates/effects/refresh_strip has the objects that it needs.
class CardsHolderView : public Component {
    REFLECTED(CardsHolderView);

public:
    void Setup(Callback<Task<bool>()> refreshContent);
    void SetScrollEnabled(bool enabled) { QuilloScrollRectView_->Interactable = enabled; }
    void CheckNoMatchesLayout(bool hasMatches) { NoCardsLayout_->SetActive(!hasMatches); }
    /// What a release does: it refreshes if the strip was pulled far enough.
    Task<> DudaScroll();

private:
    void OnScrolled();
    void SetLeftPadding(int padding);
    void EndRefresh();

    Handle<QuilloScrollRectView> QuilloScrollRectView_;
    Handle<CardsRefreshView> CardsRefreshView_;
    /// It carries the row of the cards.
    Handle<RectTransform> ContentRectTransform_;
    /// The pull that arms a refresh, in canvas units.
    int ScrollAmount_ = 120;
    Handle<GameObject> NoCardsLayout_;

    Callback<Task<bool>()> RefreshContent_;
    bool IsUpdating_ = false;
    bool ScrolledToMax_ = false;
    int LeftPadding_ = 0;
};

}  // namespace Velkor::Quillo::View
