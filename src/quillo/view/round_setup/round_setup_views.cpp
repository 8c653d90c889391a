/*
 * Runs the category reels of the round setup and passes the screen's own effects on to
 * RoundSetupVfx. RoundSetupItemView::Setup must come before a spin, since it stores the holder,
 * the indices and the card distance that the spin uses. A spin first shows the texts and hides the
 * buttons, then moves the reel, and on arrival resets it to its resting cards before telling the
 * caller.
 */
#include "quillo/view/round_setup/round_setup_views.h"

#include "base/field_table.h"
#include "engine/layout/layout_group.h"
#include "quillo/vfx/round_setup_vfx.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(RoundSetupItemCardView, (Component), TextKinem_, ButtonKinem_, CardButtonCanvasGroup_);
FIELD_TABLE(RoundSetupItemView, (Component), LayoutChanger_, HorizontalLayout_, RoundSetupItemVfx_);
FIELD_TABLE(RoundSetupView, (Component), RoundSetupVfx_);
FIELD_TABLE(CoinsRwdNagView, (Component), KinemCoinsNag_);

void RoundSetupItemCardView::ShowButton() {
    // Taps are accepted from the start of the entrance; HideButton likewise refuses them at once,
    // so a button on its way out cannot be pressed.
    CardButtonCanvasGroup_->SetBlocksRaycasts(true);
    ButtonKinem_->PlayAnimation(KinemationPreset::Intro);
}

void RoundSetupItemCardView::HideButton() {
    CardButtonCanvasGroup_->SetBlocksRaycasts(false);
    ButtonKinem_->PlayAnimation(KinemationPreset::Outro);
}

void RoundSetupItemView::Setup(const Handle<RectTransform>& cardsHolder, int rightAnswerIndex, int categoryIndex,
                               GameplayType type) {
    CategoryCardsHolder_ = cardsHolder;
    RightAnswerIndex_ = rightAnswerIndex;
    CategoryIndex_ = categoryIndex;
    LayoutChanger_->ChangeTo(type);
    // The step from one card to the next: a width of 300 and a spacing of 20 give 320, so a spin
    // of 7 cards travels 2240. It is measured here once, and a later change of size needs another
    // Setup.
    CardDistance_ = cardsHolder->Width() + HorizontalLayout_->Spacing();
    RoundSetupItemVfx_->Setup();
}

void RoundSetupItemView::CategoryChangeAnimation(bool doDelay, Action<> onAnimationComplete, Action<> onMoveComplete) {
    ShowCardsCategoryText();
    // The reel is put to rest before the caller hears of it, so onMoveComplete finds the cards
    // already reset.
    const auto settle = [this, onMoveComplete] {
        ResetCardsPosition();
        onMoveComplete();
    };
    RoundSetupItemVfx_->MoveToNextCategory(CategoryCardsHolder_, CardDistance_ * static_cast<float>(RightAnswerIndex_),
                                           CategoryIndex_, doDelay, std::move(onAnimationComplete), Bind(this, settle));
}

void RoundSetupItemView::ShowCardsCategoryText() {
    for (const auto& card : CategoryCardsHolder_->GetComponentsInChildren<RoundSetupItemCardView>()) {
        card->ShowText();
        card->HideButton();
    }
}

void RoundSetupItemView::ResetCardsPosition() {
    constexpr int CardsAtRest = 3;
    CategoryCardsHolder_->SetAnchoredX(0);
    // Keeps the last three cards. With ten cards and a RightAnswerIndex_ of 7, this is 7: cards 0
    // to 6 are switched off, 7 to 9 stay, and card 8, the middle one, gets its button. With three
    // cards or fewer, none is switched off.
    const int firstKept = CategoryCardsHolder_->ChildCount() - CardsAtRest;
    int count = 0;
    for (const auto& card : CategoryCardsHolder_->GetComponentsInChildren<RoundSetupItemCardView>()) {
        if (count == RightAnswerIndex_ + 1) {
            card->ShowButton();
        } else {
            card->HideText();
        }
        if (count++ < firstKept) card->SetActive(false);
    }
}

void RoundSetupItemView::OnValidate(std::vector<std::string>& problems) {
    // Setup passes the enum value itself to the changer, so the check goes by GameplayType rather
    // than by a list of names.
    RequireLayouts<GameplayType>(problems, LayoutChanger_);
}

void RoundSetupView::Setup() {
    RoundSetupVfx_->Setup();
}

void RoundSetupView::ShowAllButtons() {
    RoundSetupVfx_->ShowAllButtons();
}

void RoundSetupView::ShowBlot() {
    RoundSetupVfx_->ShowBlot();
}

}  // namespace Velkor::Quillo::View
