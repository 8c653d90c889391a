/*
 * Stages the reveal of a prize, with or without a chest, and its way out. Setup stores the scene's
 * type and, for a chest with buttons, looks for an icon on screen from which the chest can fly.
 * Show picks the reveal from that state and times the buttons to it. Collect sends the chest back
 * if it was borrowed, then hides the view, and the auto-hide type calls it by itself after the
 * reveal. Setup must therefore come before Show.
 */
#include "quillo/view/premio/premio_view.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(PremioBoxView::BoxStyleConfig, (), BoxType, ImgBox, ImgCover, ImgCoverOpen01, ImgCoverOpen02);
FIELD_TABLE(PremioBoxView, (Component), ImgBox_, ImgCover_, ImgCoverOpen01_, ImgCoverOpen02_, BoxStyleConfigList_);

void PremioBoxView::SetBoxType(BoxType boxType) {
    const auto style = std::ranges::find(BoxStyleConfigList_, boxType, &BoxStyleConfig::BoxType);
    // A type without a style keeps the sprites already in place.
    if (style == BoxStyleConfigList_.end()) return;
    ImgBox_->SetSprite(style->ImgBox);
    ImgCover_->SetSprite(style->ImgCover);
    ImgCoverOpen01_->SetSprite(style->ImgCoverOpen01);
    ImgCoverOpen02_->SetSprite(style->ImgCoverOpen02);
}

FIELD_TABLE(PremioView, (Component), PremioKinem_, (ButtonsKinem_, Optional), (PremioBoxView_, Optional),
            (ChestCanvasGroup_, Optional), (ChestBagItem_, Optional), (ChestKinem_, Optional),
            (ChestToTarget_, Optional), (ChestIconSetupView_, Optional));

void PremioView::Setup(PremioViewSceneType type, Action<> onAutoHideComplete, bool isGoldenChest,
                       bool hasDoubleReward) {
    // Stored before UpdateChestLayout, which reads it to decide whether the box shows.
    PremioViewSceneType_ = type;
    AutoHideComplete_ = std::move(onAutoHideComplete);
    HasDoubleReward_ = hasDoubleReward;
    UpdateChestLayout(isGoldenChest);
    // The flag keeps a repeated Setup from borrowing the source icon a second time.
    if (type == PremioViewSceneType::ChestWithButtons && !HasChestBagItemAnimation_) PrepareChestFlight();
    if (ButtonsKinem_) ButtonsKinem_->SetActive(false);
}

void PremioView::UpdateChestLayout(bool isGoldenChest) {
    if (PremioBoxView_) {
        PremioBoxView_->SetActive(PremioViewSceneType_ == PremioViewSceneType::ChestWithButtons);
        if (isGoldenChest) PremioBoxView_->SetBoxType(PremioBoxView::BoxType::FinalLadder);
    }
    if (!ChestIconSetupView_) return;
    ChestIconSetupView_->SetChestType(isGoldenChest);
    ChestIconSetupView_->UpdateChestStatus(false);
}

// Without an active source the flag stays false, and RevealPreset falls back to a chest that
// appears in place. With one, the source hides now, and stays hidden until the chest's
// OutroPositive ends and the guard is released.
void PremioView::PrepareChestFlight() {
    ChestFromBagItem_ = FindActiveBagItem(ChestBagItem_);
    if (!ChestFromBagItem_) return;
    HasChestBagItemAnimation_ = true;
    BorrowedChest_ = BorrowIcon(ChestFromBagItem_);
    ChestKinem_->SetDynamicAnimation(AnyObject(ChestFromBagItem_), ChestToTarget_);
    ChestKinem_->SetOnCompleteCallbackByPreset(KinemationPreset::OutroPositive,
                                               Bind(this, [this] { BorrowedChest_.Release(); }));
}

// Swaps the two ends of the flight, so the chest returns to the icon that it came from. It is
// opened first, to match that icon, which also comes back open.
void PremioView::AimChestBack() {
    if (!ChestFromBagItem_) return;
    ChestIconSetupView_->UpdateChestStatus(true);
    ChestKinem_->SetDynamicAnimation(ChestToTarget_, AnyObject(ChestFromBagItem_));
}

KinemationPreset PremioView::RevealPreset() const {
    switch (PremioViewSceneType_) {
        case PremioViewSceneType::NoChestWithButtons:
            return KinemationPreset::Intro;
        case PremioViewSceneType::NoChestAutoHide:
            return KinemationPreset::IntroNegative;
        case PremioViewSceneType::ChestWithButtons:
            return HasChestBagItemAnimation_ ? KinemationPreset::ActionPositive : KinemationPreset::IntroPositive;
        case PremioViewSceneType::ShopPack:
            return KinemationPreset::Action;
    }
    throw ArgumentOutOfRangeError("PremioViewSceneType");
}

// The chest starts out transparent; Play makes it visible again when it flies in from an icon.
void PremioView::Show(Action<> callback) {
    if (ChestCanvasGroup_) ChestCanvasGroup_->SetAlpha(0);
    const KinemationPreset preset = RevealPreset();
    if (PremioViewSceneType_ != PremioViewSceneType::ShopPack) return Play(preset, callback);
    // The pack's icon flies to a place that has yet to be laid out.
    CallNextFrame([this, preset, callback] { Play(preset, callback); });
}

void PremioView::Play(KinemationPreset preset, const Action<>& callback) {
    if (HasChestBagItemAnimation_) ChestCanvasGroup_->SetAlpha(1);
    // The caller's callback runs before the auto-hide check, so it hears of the reveal before the
    // view starts to leave.
    PremioKinem_->PlayAnimation(preset, Bind(this, [this, callback] {
                                    callback();
                                    CheckAutoHideCallback();
                                }));
    if (!ButtonsKinem_ || PremioViewSceneType_ == PremioViewSceneType::NoChestAutoHide) return;
    ButtonsKinem_->SetActive(true);
    // The buttons arrive as the reveal ends, however long a chest takes to open.
    const KinemationPreset entrance = HasDoubleReward_ ? KinemationPreset::IntroPositive : KinemationPreset::Intro;
    // A reveal of 2 s and an entrance of 0.5 s give a delay of 1.5 s. If the entrance is the
    // longer one, the difference is negative and the buttons start at once.
    const float lead = PremioKinem_->GetAnimDuration(preset) - ButtonsKinem_->GetAnimDuration(entrance);
    ButtonsKinem_->PlayAnimation(entrance, nullptr, std::max(lead, 0.f));
}

// Two animations run in turn, Collect and then Outro, and `onComplete` waits for the second. The
// chest is aimed before the first starts.
void PremioView::Collect(Action<> onComplete) {
    AimChestBack();
    PremioKinem_->PlayAnimation(KinemationPreset::Collect, Bind(this, [this, onComplete] { Hide(onComplete); }));
}

void PremioView::CheckAutoHideCallback() {
    // The completion stored in Setup runs once the view has hidden, not when the reveal ends.
    if (PremioViewSceneType_ == PremioViewSceneType::NoChestAutoHide) Collect(AutoHideComplete_);
}

void PremioView::Cancel() {
    PremioKinem_->PlayAnimation(KinemationPreset::Waitting);
}

void PremioView::Hide(Action<> onComplete) {
    PremioKinem_->PlayAnimation(KinemationPreset::Outro, std::move(onComplete));
}

}  // namespace Velkor::Quillo::View
