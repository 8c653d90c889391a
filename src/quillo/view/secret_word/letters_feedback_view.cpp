/*
 * Greys out the letters of an alphabet strip as guesses narrow down where the secret word can
 * begin. The strip's Setup clones one slot per letter, so an index into Letters_ is also an index
 * into LetterSlotViewList_, and it has to run before UpdateLetter. UpdateLetter turns a guess into
 * a run of slots on one or both sides of its letter, and RuleOut switches them off with staggered
 * delays. Each slot remembers its own state, so overlapping runs from later guesses do not animate
 * a slot again.
 */
#include "quillo/view/secret_word/letters_feedback_view.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/text/text_label.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(LetterSlotView, (Component), DsLayoutChanger_, Label_, Kinemator_);
FIELD_TABLE(LettersFeedbackView, (Component), SlotTemplate_, LetterSlotsHolder_, InvertAnim_);

namespace {

constexpr float SlotStaggerSeconds = 0.07f;
constexpr float AtOnce = -1;
constexpr int ActiveFontWeight = 800;
constexpr int InactiveFontWeight = 700;

}  // namespace

void LetterSlotView::Setup(std::string letter) {
    Letter_ = std::move(letter);
    // CurrentState_ starts as None, so going to Active counts as a change and Restyle writes the
    // letter.
    UpdateState(State::Active, AtOnce);
}

bool LetterSlotView::UpdateState(State state, float delay) {
    if (state == CurrentState_) return false;
    // The state is set before the delay has passed, so CurrentState() is ahead of what the slot
    // shows until turnBack runs.
    CurrentState_ = state;
    if (delay < 0) {
        Restyle();
        return true;
    }
    const auto turnBack = [this] {
        Restyle();
        Kinemator_->PlayAnimation(KinemationPreset::Outro);
    };
    Kinemator_->PlayAnimation(KinemationPreset::Intro, Bind(this, turnBack), delay);
    return true;
}

void LetterSlotView::Restyle() {
    const int weight = CurrentState_ == State::Active ? ActiveFontWeight : InactiveFontWeight;
    Label_->SetText(fmt::format("<font-weight={0}>{1}", weight, Letter_));
    DsLayoutChanger_->ChangeTo(CurrentState_);
}

void LetterSlotView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts<State>(problems, DsLayoutChanger_);
}

void LettersFeedbackView::Setup(std::vector<std::string> letters, const std::string& correctLetter) {
    Letters_ = std::move(letters);
    CorrectLetterIndex_ = Lists::IndexOf(Letters_, correctLetter);
    for (const std::string& letter : Letters_) {
        LetterSlotViewList_.push_back(Instantiate(SlotTemplate_, LetterSlotsHolder_));
        LetterSlotViewList_.back()->Setup(letter);
    }
}

void LettersFeedbackView::UpdateLetter(const std::string& letter, int position) {
    const int index = Lists::IndexOf(Letters_, letter);
    if (index < 0) return;
    // Position 0 is the secret word itself, so both sides go and only its letter stays.
    if (position == 0) {
        RuleOutAbove(index);
        RuleOutBelow(index);
        return;
    }
    // Different first letters settle the side by index: with the correct letter at 5, a guess at 2
    // rules out 1 and 0. The sign of position decides only when the letters are equal or the
    // correct one is not in the strip.
    const bool comesBefore =
        index == CorrectLetterIndex_ || CorrectLetterIndex_ < 0 ? position < 0 : index < CorrectLetterIndex_;
    if (comesBefore) return RuleOutBelow(index);
    RuleOutAbove(index);
}

void LettersFeedbackView::RuleOutBelow(int index) {
    // The reverse range runs from index - 1 down to 0, so the wave starts next to the guessed
    // letter, as it does in RuleOutAbove. Index 3 gives slots 2, 1, 0, and index 0 gives none.
    RuleOut({LetterSlotViewList_.rend() - index, LetterSlotViewList_.rend()});
}

void LettersFeedbackView::RuleOutAbove(int index) {
    RuleOut({LetterSlotViewList_.begin() + index + 1, LetterSlotViewList_.end()});
}

void LettersFeedbackView::RuleOut(std::vector<Handle<LetterSlotView>> slots) const {
    if (InvertAnim_) std::ranges::reverse(slots);
    float delay = 0;
    for (const Handle<LetterSlotView>& slot : slots) {
        // Only slots that really change take up time: if the first of three is already inactive,
        // the other two start at 0 and 0.07 seconds.
        if (slot->UpdateState(LetterSlotView::State::Inactive, delay)) delay += SlotStaggerSeconds;
    }
}

}  // namespace Velkor::Quillo::View
