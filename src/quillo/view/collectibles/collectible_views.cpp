/*
 * Drives the views of the collectibles: the marks on a tile, the scrolling of the grid, the panel
 * of the selected item and the note that an item is in use. The views choose what is shown and
 * where it should end up, and leave the motion to kinemators and Vfx objects. The grid and the
 * panel need Setup first, because later calls rely on the column count and the resting size
 * measured there.
 */
#include "quillo/view/collectibles/collectible_views.h"

#include <cmath>

#include "base/field_table.h"
#include "base/logging.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/rect_transform.h"
#include "quillo/vfx/collectible_vfx.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(CollectibleItemView, (Component), Outline_, IconPadlock_, IconCheck_, IconGem_, IconCoin_,
            IconBgDsColorView_, NewCollectibleGodRays_, NewCollectibleMainKinem_, NewCollectibleShineKinem_);

void CollectibleItemView::ShowOutline(bool show) {
    Outline_->SetActive(show);
}

// Every call first returns the tile to one base state, with all four icons off and the background
// on, so nothing from an earlier status remains. Each case then sets only what differs from that;
// an unknown status keeps the bare background.
void CollectibleItemView::SetDisplay(Status status, UnlockType unlockType) {
    HideIcons();
    IconBgDsColorView_->SetActive(true);
    switch (status) {
        case Status::Bloqueado:
            IconPadlock_->SetActive(true);
            return;
        case Status::Desbloqueavel:
            SetUnlockType(unlockType);
            return;
        case Status::Disponivel:
            IconBgDsColorView_->SetActive(false);
            return;
        case Status::Equipado:
            IconCheck_->SetActive(true);
            IconBgDsColorView_->ShowColor("0", "6");
            IconBgDsColorView_->UpdateDesign();
            return;
        default:
            Log::I(this, "CollectibleItemView collectible status desconhecido");
    }
}

// Sets both currency icons each time, so a change from gems to coins never leaves two showing.
// Other types, such as Level, hide both and leave the background as it was.
void CollectibleItemView::SetUnlockType(UnlockType unlockType) {
    IconGem_->SetActive(unlockType == UnlockType::Gems);
    IconCoin_->SetActive(unlockType == UnlockType::Coins);
    // The currency sits on the background, which an owned item has hidden.
    if (unlockType == UnlockType::Gems || unlockType == UnlockType::Coins) IconBgDsColorView_->SetActive(true);
}

void CollectibleItemView::NewCollectible(bool isNew, bool firstTime) {
    // The rays are hidden before the early return, so a tile that is no longer new loses them. For
    // a new one they come back only through the callback handed to the main animation.
    NewCollectibleGodRays_->SetActive(false);
    if (!isNew) return;
    const auto showRays = Bind(this, [this] { NewCollectibleGodRays_->SetActive(true); });
    NewCollectibleMainKinem_->PlayAnimation(firstTime ? KinemationPreset::Intro : KinemationPreset::Attention,
                                            showRays);
    NewCollectibleShineKinem_->PlayAnimation(KinemationPreset::Attention);
}

void CollectibleItemView::HideIcons() {
    for (const auto& icon : {IconPadlock_, IconCheck_, IconGem_, IconCoin_}) icon->SetActive(false);
}

FIELD_TABLE(CollectibleHolderView, (Component), Grid_, CollectibleHolderVfx_, Content_);

void CollectibleHolderView::Setup() {
    const GridSettings& grid = Grid_->Settings();
    // A row of n cells has only n - 1 gaps, so one extra gap is added to the width before dividing
    // by cell plus gap. With 320 free, cells of 100 and gaps of 10, 330 / 110 gives 3, where 320 /
    // 110 would give 2. The lower bound of 1 also keeps GoToSelectedIndex from dividing by zero.
    const float room = Content_->Width() - static_cast<float>(grid.Padding.Left + grid.Padding.Right) + grid.Spacing.x;
    HorizontalCount_ = std::max(1, static_cast<int>(std::floor(room / (grid.CellSize.x + grid.Spacing.x))));
}

void CollectibleHolderView::GoToSelectedIndex(int index) {
    const GridSettings& grid = Grid_->Settings();
    // Rows count from zero: with 3 columns, index 7 is in row 2. Before Setup has run the count is
    // 1, and every item would count as a row of its own.
    const int row = index / HorizontalCount_;
    CollectibleHolderVfx_->AnimScroll(Content_, (grid.CellSize.x + grid.Spacing.x) * static_cast<float>(row));
}

FIELD_TABLE(CollectibleDisplayView, (Component), CollectibleDisplayVfx_, BtnCanvasGroup_, InfoCanvasGroup_, BtnHolder_,
            ExamplesHolder_, InfoCanvasMoveAmount_, ExamplesHolderResizeAmount_);

void CollectibleDisplayView::Setup() {
    BtnCanvasGroup_->SetAlpha(0);
    InfoCanvasGroup_->SetAlpha(0);
    BtnCanvasGroup_->SetInteractable(false);
    BtnCanvasGroup_->SetBlocksRaycasts(false);
    BtnHolder_->SetAnchoredPosition({0, 0});
    // Arrange works from this size, so it has to be taken while the holder is at rest and not
    // while it is shrunk.
    ExamplesHolderInitialSize_ = ExamplesHolder_->SizeDelta();
}

void CollectibleDisplayView::ShowButton() {
    Arrange(/*moved=*/true, 1, 0);
    // Has to follow Arrange, which turns input off. The buttons then respond at once, while they
    // are still fading in.
    BtnCanvasGroup_->SetInteractable(true);
    BtnCanvasGroup_->SetBlocksRaycasts(true);
}

void CollectibleDisplayView::ShowUnlockableInfo() {
    Arrange(/*moved=*/true, 0, 1);
}

void CollectibleDisplayView::HideAll() {
    Arrange(/*moved=*/false, 0, 0);
}

// The one path for all three states; `buttons` and `info` are the alphas to reach. Input goes off
// first, so buttons that are fading out can't be pressed. Targets come from fixed amounts and the
// stored size, not from the current layout, so repeated calls don't add up: a height of 600 with
// an amount of 100 gives 500 every time.
void CollectibleDisplayView::Arrange(bool moved, float buttons, float info) {
    BtnCanvasGroup_->SetInteractable(false);
    BtnCanvasGroup_->SetBlocksRaycasts(false);
    CollectibleDisplayVfx_->PrepareAnim();
    CollectibleDisplayVfx_->Fade(BtnCanvasGroup_, buttons);
    CollectibleDisplayVfx_->Fade(InfoCanvasGroup_, info);
    CollectibleDisplayVfx_->Move(BtnHolder_, {0, moved ? InfoCanvasMoveAmount_ : 0});
    CollectibleDisplayVfx_->Resize(
        ExamplesHolder_,
        moved ? ExamplesHolderInitialSize_ - Vector2(0, ExamplesHolderResizeAmount_) : ExamplesHolderInitialSize_);
}

FIELD_TABLE(EquippedFeedbackView, (Component), OffsetTransform_, OffsetCanvasGroup_, OffsetInitialPosition_,
            EquippedFeedbackVfx_);

// Puts the note back before playing, so one that was shown earlier starts from the same place
// again. PlayFeedback on its own skips this reset.
Handle<EquippedFeedbackView> EquippedFeedbackView::Setup(Action<> onComplete) {
    OffsetTransform_->SetAnchoredPosition(OffsetInitialPosition_);
    OffsetCanvasGroup_->SetAlpha(0);
    PlayFeedback(std::move(onComplete));
    return this;
}

void EquippedFeedbackView::PlayFeedback(Action<> onComplete) {
    EquippedFeedbackVfx_->ShowFeedback(OffsetTransform_, OffsetCanvasGroup_, std::move(onComplete));
}

void EquippedFeedbackView::HideFeedback() {
    EquippedFeedbackVfx_->HideFeedback(OffsetCanvasGroup_);
}

}  // namespace Velkor::Quillo::View
