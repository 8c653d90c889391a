/*
 * Drives the cards, progress bars, scene and tab bar of the XP road. Most methods only start a
 * preset on an animator and hand on the completion callback. The two adjusters instead recompute a
 * position in every late update, from the current sizes of their rectangles.
 * XpRoadCardLayoutAdjuster needs SetupXpBar first, since it measures growth against the size
 * recorded there.
 */
#include "quillo/view/premio/xp_road_views.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "base/rounding.h"
#include "quillo/view/tab_bar/tab_bar_item_view.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::View {

namespace {

constexpr int FirstCardLevel = 2;
// Must equal the number of BackgroundColor values, as the remainder is cast straight to that enum.
constexpr int BackgroundColorCount = 7;
constexpr float ContinueCardDelaySeconds = 1;
constexpr float TabBarLingersSeconds = 0.5f;

}  // namespace

FIELD_TABLE(XpRoadCardView, (Component), DsLayoutHelper_, BackgroundLayoutChanger_, Kinemator_);

void XpRoadCardView::UpdateBackgroundByLevel(int level) {
    // Level 1 would give -1 % 7 = -1, which is no colour, so lower levels keep the current one.
    // Level 2 gives 0 (Pink), level 8 gives 6 (Green) and level 9 starts over at 0.
    if (level < FirstCardLevel) return;
    const int index = (level - FirstCardLevel) % BackgroundColorCount;
    Log::I(this, fmt::format("actuallevel {}", index));
    BackgroundLayoutChanger_->ChangeTo(static_cast<BackgroundColor>(index));
}

void XpRoadCardView::ChangeStatus(bool locked) {
    DsLayoutHelper_->ChangeTo(locked ? "Locked" : "Unlocked");
}

void XpRoadCardView::OnValidate(std::vector<std::string>& problems) {
    // Keep these names in step with the ones ChangeStatus passes.
    RequireLayouts(problems, DsLayoutHelper_, {"Locked", "Unlocked"});
    Tamsel::Corvex::RequireLayouts<BackgroundColor>(problems, BackgroundLayoutChanger_);
}

FIELD_TABLE(XpRoadCardLayoutAdjuster, (Component), CardRectTransform_, ContentRectTransform_, XpBarRectTransform_);

// No layout group sizes these rectangles, so they can be read at any time.
void XpRoadCardLayoutAdjuster::SetupXpBar() {
    ContentRectTransform_->SetAnchoredPosition({0, 0});
    // The baseline for OnLateUpdate; calling this again makes the current size the new baseline.
    StartContentSize_ = {ContentRectTransform_->Width(), ContentRectTransform_->Height()};
    XpBarRectTransform_->SetSizeDelta(
        {XpBarRectTransform_->SizeDelta().x, CardRectTransform_->Height() - StartContentSize_.y});
}

void XpRoadCardLayoutAdjuster::OnLateUpdate() {
    const Vector2 size{ContentRectTransform_->Width(), ContentRectTransform_->Height()};
    // Content that grew from 300 x 400 to 300 x 460 is moved by (0, 30), half its growth on each
    // axis.
    ContentRectTransform_->SetAnchoredPosition((size - StartContentSize_) / 2.f);
}

FIELD_TABLE(XpRoadXpBarTipAdjuster, (Component), Tip_, Bar_, Fill_);

float XpRoadXpBarTipAdjuster::TipOffset(float tipHeight, float barHeight, float progress) {
    const float half = tipHeight / 2;
    if (progress >= 1) return -half;
    if (progress <= 0) return half;
    // With a marker of 20 on a bar of 200, progress 0.02 fills 4 and gives 10 - 4 = 6 upwards;
    // progress 0.98 fills 196 and gives 4 - 10 = -6. In between, where half the marker fits on
    // both sides, the offset is 0.
    const auto filled = static_cast<float>(RoundToInt(barHeight * progress));
    if (half > filled) return half - filled;
    if (half > barHeight - filled) return barHeight - filled - half;
    return 0;
}

void XpRoadXpBarTipAdjuster::OnLateUpdate() {
    // Progress is taken from the fill's upper anchor, so the fill must express it there, from 0 to
    // 1.
    Tip_->SetAnchoredPosition({0, TipOffset(Tip_->Height(), Bar_->Height(), Fill_->AnchorMax().y)});
}

FIELD_TABLE(XpRoadItemProgressBar, (DynamicContentBar), XpBar_);

FIELD_TABLE(XpRoadSceneView, (Component), SceneKinemator_);

void XpRoadSceneView::Intro() {
    SceneKinemator_->PlayAnimation(KinemationPreset::Intro);
}

void XpRoadSceneView::Outro(Action<> onComplete) {
    SceneKinemator_->PlayAnimation(KinemationPreset::Outro, std::move(onComplete));
}

void XpRoadSceneView::ShowContinueCard(Action<> onComplete) {
    SceneKinemator_->PlayAnimation(KinemationPreset::IntroPositive, std::move(onComplete), ContinueCardDelaySeconds);
}

FIELD_TABLE(XpRoadTabBarView, (Component), CollectiblesTabBarItemView_, EventsTabBarItemView_, HomeTabBarItemView_,
            RankingTabBarItemView_, ShopTabBarItemView_, Kinemator_);

void XpRoadTabBarView::Setup(bool eventsUnlocked, bool rankingUnlocked) {
    // These three tabs count as unlocked whatever the player's progress.
    for (const auto& tab : {CollectiblesTabBarItemView_, HomeTabBarItemView_, ShopTabBarItemView_})
        tab->XpRoadSetup(true);
    EventsTabBarItemView_->XpRoadSetup(eventsUnlocked);
    RankingTabBarItemView_->XpRoadSetup(rankingUnlocked);
}

void XpRoadTabBarView::Show() {
    Kinemator_->PlayAnimation(KinemationPreset::Intro);
}

void XpRoadTabBarView::Hide(Action<> onComplete) {
    // The delay comes before the Outro, so onComplete runs later by that much too.
    Kinemator_->PlayAnimation(KinemationPreset::Outro, std::move(onComplete), TabBarLingersSeconds);
}

}  // namespace Velkor::Quillo::View
