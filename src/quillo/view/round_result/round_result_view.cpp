/*
 * Switches layouts and plays entrances for the round result's frame and for the suggestion panel.
 * ShowButtons hands ShowPointer to the entrance as its completion, which starts an endless
 * coroutine: wait, hit-test, perhaps beckon, wait again. PointsAtReachableButton decides on each
 * beckoning by what lies under the fingertip at that moment.
 */
#include "quillo/view/round_result/round_result_view.h"

#include "base/field_table.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(RoundResultView, (Component), RoundResultKinem_, Pointer_, LayoutChanger_);
FIELD_TABLE(SuggestionCardView, (Component), KinemSuggestionCard_, LayoutChanger_);

namespace {

constexpr float PointerIntervalSeconds = 5;
/// Where the fingertip lies, from the bottom of the hand's picture.
constexpr float FingertipHeight = 0.75f;
constexpr auto UnderHeaderLayout = "UnderHeader";
constexpr auto DefaultLayout = "Default";
constexpr auto XpRoadLayout = "XpRoad";

}  // namespace

void RoundResultView::LeaveRoomForHeader() {
    LayoutChanger_->ChangeTo(UnderHeaderLayout);
}

void RoundResultView::ShowButtons() {
    RoundResultKinem_->PlayAnimation(KinemationPreset::Intro, Bind(this, &RoundResultView::ShowPointer));
}

Task<> RoundResultView::ShowPointer() {
    while (true) {
        // The wait comes before the test and after a finished beckoning, so two beckonings start
        // at least five seconds plus the animation's length apart.
        co_await WaitSeconds(PointerIntervalSeconds);
        // The hand beckons only towards a button that a tap would reach, not one beneath a dialog.
        if (PointsAtReachableButton()) co_await Pointer_->PlayAnimationAsync(KinemationPreset::Intro);
    }
}

bool RoundResultView::PointsAtReachableButton() const {
    const Rect hand = ScreenBounds(Pointer_);
    // Y counts up from the picture's bottom: a hand at Y 200 that is 100 high is tested at 200 +
    // 100 * 0.75 = 275.
    const Handle<GameObject> under = HitTest({hand.Center().x, hand.Y + hand.Height * FingertipHeight});
    return under && under->IsInside(RoundResultKinem_);
}

void RoundResultView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, LayoutChanger_, {UnderHeaderLayout});
}

void SuggestionCardView::ShowCard(bool xpRoad) {
    LayoutChanger_->ChangeTo(xpRoad ? XpRoadLayout : DefaultLayout);
    KinemSuggestionCard_->PlayAnimation(xpRoad ? KinemationPreset::IntroPositive : KinemationPreset::Intro);
}

void SuggestionCardView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, LayoutChanger_, {DefaultLayout, XpRoadLayout});
}

}  // namespace Velkor::Quillo::View
