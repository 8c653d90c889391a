/*
 * Checks when the hand on the round result screen beckons towards the Continue button. ShowButtons
 * starts the cycle, and the test then steps time until the hand's animation plays or a limit runs
 * out. A dialog laid over the screen must hold the hand back, and its removal must let it beckon
 * again.
 */
#include "quillo/view/round_result/round_result_view.h"

#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class RoundResultViewTest : public WidgetFixture {
protected:
    /// The round result's buttons, with the hand that points at Continue.
    const Handle<GameObject> Screen = Show(R"(
        RoundResultView: {RoundResultKinem: "@Buttons", Pointer: "@Pointer", LayoutChanger: "@Board"}
        children:
          - {name: Board, layouts: {Default: , UnderHeader: {}}}
          - name: Buttons
            rect: {bottom: 32, h: 228, left: 24, right: 24}
            animate: entrance
            children:
              - {name: ContinueButton, use: templates/kit/button_main, rect: {bottom: 0, w: 702}}
              - name: Pointer
                sprite: hand
                Image: {RaycastTarget: false}
                rect: {right: 64, bottom: -28, size: 96, pivot: 0.5}
                animate: {Intro: [{fade: [0, 1], time: 0.2}, {fade: 0, time: 0.2}]}
    )");
    const Handle<KinematorBase> Hand = Screen->FindChild("Pointer")->GetComponent<KinematorBase>();

    bool HandBeckonsWithin(double seconds) {
        return StepUntil([&] { return Hand->IsPlaying(); }, seconds);
    }
};

TEST_F(RoundResultViewTest, TheHandBeckonsTowardsContinueOnlyWhileNoDialogCoversIt) {
    Screen->GetComponent<RoundResultView>()->ShowButtons();
    ASSERT_TRUE(HandBeckonsWithin(10));
    // The first beckoning has to end before the dialog appears, or its remainder would be taken
    // for a new one.
    ASSERT_TRUE(StepUntil([&] { return !Hand->IsPlaying(); }));

    // A margin of 0 stretches the dialog over the whole screen, so it covers the button.
    const Handle<GameObject> dialog = Show("{name: Dialog, solid: panel, rect: {margin: 0}}");
    // This wait is twice the one that suffices without a dialog, so a beckoning that was merely
    // due would be noticed.
    EXPECT_FALSE(HandBeckonsWithin(20)) << "A dialog covers the button.";

    Destroy(dialog);
    EXPECT_TRUE(HandBeckonsWithin(10));
}

}  // namespace
}  // namespace Velkor::Quillo::View
