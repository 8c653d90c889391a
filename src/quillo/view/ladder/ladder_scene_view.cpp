/*
 * Moves a ladder's cards and progress tracks page by page and tells its owner which page a drag
 * asks for. Setup measures the canvas and the card, and ShowNextStep multiplies those widths by
 * the page number, so Setup has to come first. While the user drags, OnScrolled records the
 * direction, and on release SnapToPage turns place and direction into a page. It only reports that
 * page; the row is moved there by a call to ShowNextStep. The popup view at the end is separate
 * and just picks a picture.
 */
#include "quillo/view/ladder/ladder_scene_view.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/rounding.h"
#include "engine/layout/layout_group.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "quillo/vfx/ladder_vfx.h"
#include "quillo/view/widgets/quillo_scroll_rect_view.h"

namespace Velkor::Quillo::View {

namespace {

constexpr float TrackHeight = 25;
/// The part of a page that a drag is credited with, so that a short swipe turns it.
constexpr float DragBias = 0.35f;

}  // namespace

FIELD_TABLE(LadderSceneView, (Component), ScrollRect_, ChallengerCard_, ChallengersLayout_,
            ChallengersInfoScreenHolder_, ProgressionHolder_, CanvasRectTransform_, LadderSceneVfx_);

void LadderSceneView::Setup(int stepsAmount, Action<int> onEndScroll) {
    OnEndScroll_ = std::move(onEndScroll);
    StepsAmount_ = stepsAmount;
    const float canvasWidth = CanvasRectTransform_->Width();
    const float cardWidth = ChallengerCard_->SizeDelta().x;
    ChallengersHolderMovingWidth_ = cardWidth + ChallengersLayout_->Spacing();
    ProgressionHolderMovingWidth_ = canvasWidth;

    // The size delta is the width beyond the screen's own, hence one page fewer: five challengers
    // need four extra canvas widths.
    ProgressionHolder_->SetSizeDelta({canvasWidth * static_cast<float>(stepsAmount - 1), TrackHeight});
    ProgressionHolder_->SetAnchoredPosition({0, 0});
    LayoutPadding padding = ChallengersLayout_->Padding();
    // Centres the first and the last card on the screen. A card of 600 on a canvas of 1000 gets
    // 200 on either side.
    padding.Left = padding.Right = RoundToInt(canvasWidth - cardWidth) / 2;
    ChallengersLayout_->SetPadding(padding);

    ScrollRect_->ForceReturnOnEndDrag = false;
    ScrollRect_->Interactable = true;
    ScrollRect_->OnValueChanged.Add(Bind(this, &LadderSceneView::OnScrolled));
    ScrollRect_->OnUp = Bind(this, &LadderSceneView::SnapToPage);
}

void LadderSceneView::ShowNextStep(int step, bool snap, Action<> onComplete) {
    const Vector2 cards{-ChallengersHolderMovingWidth_ * static_cast<float>(step), 0};
    const Vector2 tracks{-ProgressionHolderMovingWidth_ * static_cast<float>(step), 0};
    if (snap) {
        ChallengersInfoScreenHolder_->SetAnchoredPosition(cards);
        ProgressionHolder_->SetAnchoredPosition(tracks);
        return;
    }
    // Only the cards' slide carries the callback, so that one page turn does not report twice.
    LadderSceneVfx_->SlideToNext(ChallengersInfoScreenHolder_, cards, std::move(onComplete));
    LadderSceneVfx_->SlideToNext(ProgressionHolder_, tracks);
}

void LadderSceneView::OnScrolled(Vector2 position) {
    // A growing position means later pages. An unchanged one counts as backwards.
    Direction_ = position.x > PreviousDragPosition_ ? 1 : -1;
    PreviousDragPosition_ = position.x;
}

void LadderSceneView::SnapToPage() {
    const int lastPage = StepsAmount_ - 1;
    // A single page, or none, has nowhere to travel, and the division below would be by zero.
    if (lastPage <= 0) return OnEndScroll_(0);

    MoveRange_ = ChallengersInfoScreenHolder_->SizeDelta().x / static_cast<float>(lastPage);
    const float place = -ChallengersInfoScreenHolder_->AnchoredPosition().x / MoveRange_;
    // The bias lowers the turning point from half a page to 0.15. Dragging forward from page 1 to
    // 1.2 gives 1.55 and so page 2, while 1.1 gives 1.45 and returns to 1. The clamp holds swipes
    // beyond either end.
    OnEndScroll_(std::clamp(RoundToInt(place + static_cast<float>(Direction_) * DragBias), 0, lastPage));
}

FIELD_TABLE(LadderInfoPopUpView, (Component), PopUp_, MainImage_, InfoImages_);

void LadderInfoPopUpView::SetInfoLayout(PopUpInfo popUp) {
    // The enumerator is the index, so the pictures must be listed in the order of PopUpInfo.
    MainImage_->SetSprite(Lists::At(InfoImages_, static_cast<int>(popUp)));
    // Has to follow the sprite, whose size it takes.
    MainImage_->SetNativeSize();
    PopUp_->PlayAnimation(KinemationPreset::Intro);
}

}  // namespace Velkor::Quillo::View
