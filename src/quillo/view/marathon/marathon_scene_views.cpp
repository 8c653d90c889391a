/*
 * Lays out the marathon's lobby and its end-of-run screens, and builds the coloured time strip.
 * The lobby is set in one call from two flags. The end-of-run view picks a layout by name and then
 * plays its scene animation; going on to the results chains an outro, a change of buttons and a
 * second animation through callbacks. The strip is made of copies of a template bar, and each bar
 * tints its own icon.
 */
#include "quillo/view/marathon/marathon_scene_views.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/controls/scroll_rect.h"
#include "engine/layout/layout_element.h"
#include "engine/render/image.h"
#include "quillo/view/design_system/ds_views.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::View {

namespace {

struct LobbyHeights {
    float Logo;
    float Center;
};

// A ranked lobby's two areas take 562 units together, against 888 in an unranked one, which leaves
// 326 more for the rest of the screen.
constexpr LobbyHeights RankedHeights{362, 200};
constexpr LobbyHeights UnrankedHeights{488, 400};

// These must match the layout names set up in the scene's layout helper, which OnValidate checks.
// A new name belongs in its list too.
constexpr const char* XpRoadContinueLayout = "Xp Road Active Continue";
constexpr const char* XpRoadFinalLayout = "Xp Road Active Final";
constexpr const char* NoXpRoadLayout = "Xp Road Inactive";

}  // namespace

FIELD_TABLE(MarathonSceneView, (Component), LogoArea_, CenterArea_, DescriptionText_, PlayAgainTimer_,
            RankingDescription_, ScrollRanking_);

void MarathonSceneView::Setup(bool isRanked, bool showWait) {
    const LobbyHeights heights = isRanked ? RankedHeights : UnrankedHeights;
    LogoArea_->SetPreferredHeight(heights.Logo);
    CenterArea_->SetPreferredHeight(heights.Center);
    DescriptionText_->SetActive(!isRanked);
    RankingDescription_->SetActive(!isRanked);
    ScrollRanking_->SetEnabled(isRanked);
    PlayAgainTimer_->SetActive(showWait);
}

FIELD_TABLE(MarathonMatchResultsSceneView, (Component), KinemScene_, CharacterImage_, SceneLayoutHelper_);

void MarathonMatchResultsSceneView::Setup(bool showRewarded, bool xpRoad, Action<> onComplete) {
    CharacterImage_->SetActive(showRewarded);
    SceneLayoutHelper_->ChangeTo(xpRoad ? XpRoadContinueLayout : NoXpRoadLayout);
    KinemScene_->PlayAnimation(showRewarded ? KinemationPreset::IntroPositive : KinemationPreset::IntroNegative,
                               std::move(onComplete));
}

// The scene's layout changes at once, but the buttons change only when the outro has ended, just
// before the results animate in.
void MarathonMatchResultsSceneView::ShowResults(bool xpRoad, Action<> changeButtonsLayout, Action<> onComplete) {
    SceneLayoutHelper_->ChangeTo(xpRoad ? XpRoadFinalLayout : NoXpRoadLayout);
    // Captures by copy, because the lambda runs after this method has returned and its parameters
    // are gone.
    const auto showResults = [=, this] {
        changeButtonsLayout();
        KinemScene_->PlayAnimation(xpRoad ? KinemationPreset::ActionNegative : KinemationPreset::Action, onComplete);
    };
    KinemScene_->PlayAnimation(KinemationPreset::Outro, Bind(this, showResults));
}

void MarathonMatchResultsSceneView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, SceneLayoutHelper_, {XpRoadContinueLayout, XpRoadFinalLayout, NoXpRoadLayout});
}

FIELD_TABLE(MarathonResultStatsView, (Component), AddScoreKinem_, FinalScoreKinem_);

// The final score's animation is given its range and its update callback before it is played. Both
// animations start together, and `onComplete` follows the final score's alone. With a `toValue` of
// 0 the added score stays still.
void MarathonResultStatsView::PlayAddScore(int fromValue, int toValue, Action<int> onUpdateValue, Action<> onComplete) {
    FinalScoreKinem_->SetDynamicAnimation(fromValue, toValue, std::move(onUpdateValue));
    FinalScoreKinem_->PlayAnimation(KinemationPreset::Collect, std::move(onComplete));
    if (toValue > 0) AddScoreKinem_->PlayAnimation(KinemationPreset::ActionPositive);
}

FIELD_TABLE(TimeBarShareView, (Component), Icon_, LowerColor_, HigherColor_, EmptyColor_);

// Clamped so that a share outside 0 to 1 gets the nearest end colour: 1.2 gives HigherColor_.
void TimeBarShareView::SetGradientColor(float percentage) {
    Tint(Icon_, Lerp(LowerColor_, HigherColor_, std::clamp(percentage, 0.f, 1.f)));
}

void TimeBarShareView::SetEmptyColor() {
    Tint(Icon_, EmptyColor_);
}

FIELD_TABLE(TimeBarHolderView, (Component), BarTemplate_, TimeBarHolderRect_);

// A bar's colour depends on its place in the strip, not on how many are filled. With 3 of 5
// filled, the shares are 0, 0.25 and 0.5, and the last two bars are empty. Bars from an earlier
// call are not removed here, so fill a holder once.
void TimeBarHolderView::FillTimeBars(int fillAmount, int maxFillCount) {
    // At least 1, since a strip of a single bar would otherwise divide 0 by 0.
    const auto lastIndex = static_cast<float>(std::max(1, maxFillCount - 1));
    for (int index = 0; index < maxFillCount; ++index) {
        const auto bar = Instantiate(BarTemplate_, TimeBarHolderRect_);
        if (index < fillAmount) {
            bar->SetGradientColor(static_cast<float>(index) / lastIndex);
        } else {
            bar->SetEmptyColor();
        }
    }
}

}  // namespace Velkor::Quillo::View
