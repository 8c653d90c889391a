/*
 * Plays the animations of the consensus round through kinemators, with a preset for each event,
 * and ties a charge bar to the spark that fills it. Setup has to run before the first spark, as it
 * hooks the bar to its bag item; SetActive(true) then arms the bar, and the next first hit disarms
 * and fills it. EndGameSetup also switches the answer grid to its final layout.
 */
#include "quillo/view/consensus/consensus_views.h"

#include "base/field_table.h"
#include "quillo/view/consensus/consensus_grid_view.h"
#include "tamsel/corvex/bag.h"

namespace Velkor::Quillo::View {

using Tamsel::Corvex::BagItem;

FIELD_TABLE(ChargeBarView, (Component), KinemFillBar_, BagItem_);
FIELD_TABLE(ConsensusEnergyView, (Component), BatteryKinemator_, BatteryTextKinem_);
FIELD_TABLE(ConsensusNewTagView, (Component), Kinem_);
FIELD_TABLE(ConsensusSceneView, (Component), SceneKinemator_, FeedbackKinemator, ConsensusGridView_);

namespace {

constexpr float EnergyTextDelaySeconds = 0.5f;

KinemationPreset PresetOf(ConsensusSceneView::EndAnimation endAnimation) {
    switch (endAnimation) {
        case ConsensusSceneView::EndAnimation::SuperVictory:
            return KinemationPreset::ActionPositive;
        case ConsensusSceneView::EndAnimation::Defeat:
            return KinemationPreset::ActionNegative;
        // KindaGood ends here, as does a value outside the enum.
        default:
            return KinemationPreset::Action;
    }
}

}  // namespace

void ChargeBarView::Setup() {
    SetActive(false);
    BagItem_->OnCollectFirstHit.Add(Bind(this, [this] {
        // The exchange reads and clears the flag in one step, so after one SetActive(true) a
        // second hit does not play the fill again.
        if (std::exchange(ExpectsSpark_, false)) FillUp();
    }));
}

void ChargeBarView::SetActive(bool value) {
    BagItem_->SetStatus(value ? BagItem::status::Active : BagItem::status::Inactive);
    // Only true touches the flag: a spark already in flight when the bar is made inactive still
    // fills it, unless Empty comes first.
    if (value) ExpectsSpark_ = true;
}

void ChargeBarView::Empty(bool fast) {
    ExpectsSpark_ = false;
    KinemFillBar_->PlayAnimation(fast ? KinemationPreset::Action : KinemationPreset::ActionNegative);
}

void ChargeBarView::FillUp() {
    KinemFillBar_->PlayAnimation(KinemationPreset::ActionPositive, OnFilledUp);
}

void ConsensusEnergyView::FillBattery(bool fast) {
    BatteryKinemator_->PlayAnimation(fast ? KinemationPreset::Action : KinemationPreset::ActionPositive);
}

void ConsensusEnergyView::EmptyBattery() {
    BatteryKinemator_->PlayAnimation(KinemationPreset::ActionNegative);
}

void ConsensusEnergyView::UpdateTextPositive(Action<> onComplete) {
    BatteryTextKinem_->PlayAnimation(KinemationPreset::ActionPositive, std::move(onComplete), EnergyTextDelaySeconds);
}

void ConsensusNewTagView::Show() {
    SetActive(true);
    Kinem_->PlayAnimation(KinemationPreset::Intro);
}

void ConsensusSceneView::Intro() {
    SceneKinemator_->PlayAnimation(KinemationPreset::Intro);
}

void ConsensusSceneView::EndGameSetup(EndAnimation endAnimation) {
    SceneKinemator_->PlayAnimation(PresetOf(endAnimation));
    ConsensusGridView_->SetFinalLayout();
}

void ConsensusSceneView::WrongAnswerFeedback() {
    FeedbackKinemator->PlayAnimation(KinemationPreset::ActionNegative);
}

}  // namespace Velkor::Quillo::View
