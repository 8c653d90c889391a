/*
 * Draws one row of the guess list and moves it when the order changes. Init sets its face, and a
 * row that is not the secret word stays back until a flying copy fires its BagItem's events.
 * Reordering takes two steps: SetIndex slides the content towards the new place while the row
 * itself stays put, and UpdateOrder then makes the move real. The PrepareInitialGuess methods
 * dress the secret word's own row instead.
 */
#include "quillo/view/secret_word/guess_item_view.h"

#include "base/field_table.h"
#include "tamsel/corvex/bag.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

using Tamsel::Corvex::BagItem;

FIELD_TABLE(GuessItemView, (Component), GuessTextLayout_, GuessItemKinemator_, ContentKinemator_, ContentRectTransform_,
            ArrowLayoutChanger_, Background_, BagItem_, CurrentSelection_, ColorFar_, ColorOnTheWay_, ColorNear_,
            ColorCorrect_, SelectionColorIncorrect_);

namespace {

constexpr float MoveStaggerSeconds = 0.02f;
constexpr const char* AnsweredLayout = "Answered";
constexpr const char* HiddenLayout = "Question Marks Only";
constexpr const char* HintLayout = "Hint";

}  // namespace

void GuessItemView::Init(GuessStatus status, int position) {
    GuessTextLayout_->ChangeTo(AnsweredLayout);
    Fill(status);
    ArrowLayoutChanger_->ChangeTo(position > 0 ? "Up" : position < 0 ? "Down" : "None");
    CurrentSelection_->SetActive(position != 0);
    // The secret word itself needs no flying copy to bring it in: it enters at once and withdraws
    // as a target. Other rows enter when a copy sets off towards them and play Collect when it
    // lands.
    if (position == 0) {
        GuessItemKinemator_->PlayAnimation(KinemationPreset::IntroPositive);
        BagItem_->SetStatus(BagItem::status::Inactive);
        return;
    }
    BagItem_->OnCollectFirstHit.Add(
        Bind(this, [this] { GuessItemKinemator_->PlayAnimation(KinemationPreset::Intro); }));
    BagItem_->OnCollect.Add(Bind(this, [this] { GuessItemKinemator_->PlayAnimation(KinemationPreset::Collect); }));
}

void GuessItemView::SetIndex(int index, bool animate, Action<> onComplete) {
    // Without a move to show, the index is stored and the callback runs before SetIndex returns.
    // CurrentIndex_ starts at 0, so a new row sent to index 0 does not animate.
    if (animate && index != CurrentIndex_) return AnimateToNewIndex(index, std::move(onComplete));
    CurrentIndex_ = index;
    onComplete();
}

void GuessItemView::AnimateToNewIndex(int newIndex, Action<> onComplete) {
    const Handle<GameObject> list = Parent();
    const auto preset = newIndex < CurrentIndex_ ? KinemationPreset::ActionPositive : KinemationPreset::ActionNegative;
    // Rows bound for the end of the list start first: among 10 children, index 9 waits 0.02 s,
    // index 7 waits 0.06 s and index 0 waits 0.2 s.
    const float delay = static_cast<float>(list->ChildCount() - newIndex) * MoveStaggerSeconds;
    const auto arrive = [this, onComplete] {
        onComplete();
        ContentKinemator_->PlayAnimation(KinemationPreset::Outro);
    };
    CurrentIndex_ = newIndex;
    // Aims at whichever row now stands at newIndex, which must be an existing child. This relies
    // on the siblings keeping their order until the moving rows have taken aim, so UpdateOrder has
    // to wait.
    ContentKinemator_->SetDynamicAnimation(list->Child(newIndex)->GetTransform()->Position());
    ContentKinemator_->PlayAnimation(preset, Bind(this, arrive), delay);
}

void GuessItemView::UpdateOrder() {
    // The content returns to its row in the same call that moves the row, so the offset it gained
    // by sliding is not added to the new place.
    ContentRectTransform_->SetAnchoredPosition(Vector2(0));
    SetSiblingIndex(CurrentIndex_);
}

void GuessItemView::Select() {
    CurrentSelection_->SetActive(true);
}

void GuessItemView::UnSelect() {
    CurrentSelection_->SetActive(false);
}

void GuessItemView::DuplicateFeedback() {
    ContentKinemator_->PlayAnimation(KinemationPreset::Attention);
}

// GuessItemFeedbackView searches for an item with this status and clears it on claiming the row,
// so each flight needs a fresh call.
void GuessItemView::CanReceiveFeedback() {
    BagItem_->SetStatus(BagItem::status::Active);
}

void GuessItemView::PrepareInitialGuess() {
    Select();
    Fill(GuessStatus::Correct);
    GuessTextLayout_->ChangeTo(HiddenLayout);
}

// Changes the text layout alone; the fill and the selection stay as PrepareInitialGuess left them.
void GuessItemView::PrepareInitialGuessHint() {
    GuessTextLayout_->ChangeTo(HintLayout);
}

void GuessItemView::PrepareInitialGuessRight() {
    ShowAnswered();
}

// The fill is that of a correct guess here too, because the row shows the secret word. The
// selection's colour is what marks the failure, so it is set after the shared look.
void GuessItemView::PrepareInitialGuessWrong() {
    ShowAnswered();
    CurrentSelection_->SetColor({}, SelectionColorIncorrect_);
    CurrentSelection_->UpdateDesign();
}

void GuessItemView::ShowAnswered() {
    CanReceiveFeedback();
    Select();
    GuessTextLayout_->ChangeTo(AnsweredLayout);
    Fill(GuessStatus::Correct);
}

void GuessItemView::Fill(GuessStatus status) {
    switch (status) {
        case GuessStatus::Far:
            Background_->SetColor(ColorFar_, {});
            break;
        case GuessStatus::OnTheWay:
            Background_->SetColor(ColorOnTheWay_, {});
            break;
        case GuessStatus::Near:
            Background_->SetColor(ColorNear_, {});
            break;
        case GuessStatus::Correct:
            Background_->SetColor(ColorCorrect_, {});
            break;
        // An unknown status keeps the present colour.
        case GuessStatus::Unknown:
            break;
    }
    Background_->UpdateDesign();
}

void GuessItemView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, GuessTextLayout_, {AnsweredLayout, HiddenLayout, HintLayout});
    // These names must match the ones Init picks by the sign of the position: 3 gives Up, -3 gives
    // Down, 0 gives None.
    RequireLayouts(problems, ArrowLayoutChanger_, {"Up", "Down", "None"});
}

}  // namespace Velkor::Quillo::View
