/*
 * Switches a tab item between two looks and runs single-tween effects for leagues, match cards,
 * missions and milestones. The tab item changes at once, without tweens, and both of its events go
 * through Show.
 */
#include "quillo/vfx/navigation_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(TabBarItemVfx, (Component), Background_, Text_, IconTransform_, LayoutItem_);
FIELD_TABLE(TierSelectorVfx, (BaseVfx));
FIELD_TABLE(MatchCardVfx, (BaseVfx));
FIELD_TABLE(MissionCardVfx, (BaseVfx));
FIELD_TABLE(ProgressionUnitVfx, (BaseVfx));

void TabBarItemVfx::OnSelect() {
    if (Initiated_) Show(true);
}

void TabBarItemVfx::OnUnselect() {
    // Not held back by Initiated_, so an item can be put into its plain look before Setup.
    Show(false);
}

void TabBarItemVfx::Show(bool selected) {
    constexpr float SelectedIconY = 30;
    constexpr float SelectedFlexibleWidth = 1.5f;
    Background_->SetActive(selected);
    Text_->SetActive(selected);
    IconTransform_->SetAnchoredPosition({0, selected ? SelectedIconY : 0});
    // Flexible width is shared by weight: beside four plain items, the selected one takes 1.5 /
    // 5.5 of it, about 27%.
    LayoutItem_->SetFlexibleWidth(selected ? SelectedFlexibleWidth : 1);
}

void TierSelectorVfx::ScrollToLeague(const AnyObject& container, float position, float time) {
    // The strip moves against the position: 300 scrolls it to x = -300.
    NewMainSequence().Append(Tweens::AnchoredX(container, -position, time).SetEase(EaseType::OutCirc));
}

void MatchCardVfx::Shake(const AnyObject& rect) {
    NewMainSequence().Append(Tweens::Jump(rect, {0, 0}, /*height=*/12, /*jumps=*/2, 0.5f, /*snap=*/true));
}

void MissionCardVfx::ShowCompletion(const Handle<Image>& image, float value, float duration, Action<> onComplete) {
    const Tween fill = Tweens::Property(image, &Image::FillAmount, &Image::SetFillAmount, value, duration);
    NewMainSequence(onComplete).Append(fill.SetEase(EaseType::Linear));
}

void ProgressionUnitVfx::FillProgress(const AnyObject& bar, float percentage, float duration, Action<> onComplete) {
    // The right anchor is a share of the parent's width, so percentage runs from 0 to 1, and 0.4
    // means 40%. The y anchor is kept.
    const Vector2 anchor{percentage, bar->GetTransform()->AnchorMax().y};
    NewMainSequence(onComplete).Append(Tweens::AnchorMax(bar, anchor, duration).SetEase(EaseType::Linear));
}

}  // namespace Velkor::Quillo::Vfx
