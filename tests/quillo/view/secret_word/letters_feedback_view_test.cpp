/*
 * Gives a strip of five letters one guess per case and gathers the letters still lit. Every case
 * expects the lit letters in alphabetical order, which the walk over the slots has to yield.
 */
#include "quillo/view/secret_word/letters_feedback_view.h"

#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

using LettersFeedbackViewTest = WidgetFixture;

TEST_F(LettersFeedbackViewTest, AGuessRulesOutTheLettersOnItsFarSide) {
    // Just the sign of Position counts: B at -9 keeps B and all after it. Zero leaves the guess
    // alone, and a letter outside the strip changes nothing.
    const struct {
        const char* Letter;
        int Position;
        const char* StillLit;
    } cases[] = {
        {"B", -9, "BCDE"}, {"D", 9, "ABCD"}, {"C", -1, "CDE"}, {"C", 1, "ABC"}, {"C", 0, "C"}, {"Z", 40, "ABCDE"},
    };
    for (const auto& [letter, position, stillLit] : cases) {
        // Each case needs a new strip, since ruled-out letters would carry over.
        const auto strip = Show(
                               "LettersFeedbackView: {SlotTemplate: templates/secret_word/letter_slot, "
                               "LetterSlotsHolder: '@self'}")
                               ->GetComponent<LettersFeedbackView>();
        strip->Setup({"A", "B", "C", "D", "E"}, "C");
        strip->UpdateLetter(letter, position);

        std::string lit;
        for (const auto& slot : strip->GetComponentsInChildren<LetterSlotView>()) {
            // The sibling index doubles as the letter's index, so slots must stay in Setup order.
            if (slot->CurrentState() == LetterSlotView::State::Active) lit += "ABCDE"[slot->SiblingIndex()];
        }
        EXPECT_EQ(lit, stillLit) << letter << " at " << position;
    }
}

}  // namespace
}  // namespace Velkor::Quillo::View
