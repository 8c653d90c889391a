/*
 * Turns a run of right guesses into energy and shows it on the bars and the battery. The match
 * gains the energy as soon as the last bar is charged, while the battery follows when that bar's
 * fill animation ends. CanForceAddEnergyFast_ marks the time between the two, in which another
 * guess or a loss may cut the animation short.
 */
#include "quillo/controller/consensus/consensus_energy_controller.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/consensus/consensus_views.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(ConsensusChargeBarsController, (Component), ChargerBarList_);
FIELD_TABLE(ConsensusEnergyController, (Component), ConsensusChargeBarsController_, EnergyRemaining_, EnergyView_,
            FeedbackController_);

void ConsensusChargeBarsController::Setup(Action<> onFillAnimationEnd) {
    FillAnimationEnd_ = std::move(onFillAnimationEnd);
    ChargeBarIndex_ = 0;
    for (const auto& bar : ChargerBarList_) bar->Setup();
    // Only the last bar reports its fill, as that one completes a set. The list must hold at least
    // one bar, or the index would be -1.
    Lists::At(ChargerBarList_, Lists::Count(ChargerBarList_) - 1)->OnFilledUp =
        Bind(this, &ConsensusChargeBarsController::OnChargeBarFilled);
}

// With three bars, successive calls light indexes 0, 1 and 2 and return false, false and true. The
// index then wraps to 0, and EmptyChargeBars_ stays set until the bars are emptied.
bool ConsensusChargeBarsController::AddCharge() {
    SetChargeBarActiveIndex(ChargeBarIndex_);
    if (++ChargeBarIndex_ < Lists::Count(ChargerBarList_)) return false;
    EmptyChargeBars_ = true;
    ChargeBarIndex_ = 0;
    return true;
}

void ConsensusChargeBarsController::SetChargeBarActiveIndex(int index) {
    for (const auto& bar : ChargerBarList_) bar->SetActive(false);
    Lists::At(ChargerBarList_, index)->SetActive(true);
}

void ConsensusChargeBarsController::OnChargeBarFilled() {
    // If the bars were emptied before the animation ended, the energy was already shown or
    // dropped, and a late report must not show it again.
    if (!EmptyChargeBars_) return;
    EmptyCharges(/*fast=*/false);
    FillAnimationEnd_();
}

void ConsensusChargeBarsController::EmptyCharges(bool fast) {
    EmptyChargeBars_ = false;
    ChargeBarIndex_ = 0;
    for (const auto& bar : ChargerBarList_) bar->Empty(fast);
}

Handle<ConsensusEnergyController> ConsensusEnergyController::Init(const Ref<Domain::ConsensusPartida>& partida) {
    Partida_ = partida;
    ShowEnergy();
    ConsensusChargeBarsController_->Setup(Bind(this, [this] { AddEnergy(/*fast=*/false); }));
    return this;
}

void ConsensusEnergyController::AddCharge(bool partidaFinalizada, const Action<>& cancelFeedbackAnimation) {
    if (partidaFinalizada) return;
    // An energy still waiting for its animation is shown at once. This has to precede the new
    // charge, because emptying the bars resets their index and would discard it.
    if (CanForceAddEnergyFast_) {
        AddEnergy(/*fast=*/true);
        cancelFeedbackAnimation();
    }
    if (!ConsensusChargeBarsController_->AddCharge()) return;
    CanForceAddEnergyFast_ = true;
    Partida_->AdicionaEnergia();
}

void ConsensusEnergyController::AddEnergy(bool fast) {
    CanForceAddEnergyFast_ = false;
    ConsensusChargeBarsController_->EmptyCharges(fast);
    EnergyView_->FillBattery(fast);
    FeedbackController_->ShowFeedback(1);
    EnergyView_->UpdateTextPositive(Bind(this, &ConsensusEnergyController::ShowEnergy));
}

void ConsensusEnergyController::LoseEnergy(Action<> onComplete) {
    CanForceAddEnergyFast_ = false;
    ConsensusChargeBarsController_->EmptyCharges(/*fast=*/false);
    EnergyView_->EmptyBattery();
    FeedbackController_->ShowFeedback(-1);
    EnergyView_->UpdateTextNegative(Bind(this, [this, onComplete] {
        ShowEnergy();
        onComplete();
    }));
}

void ConsensusEnergyController::ShowEnergy() {
    // Read from the match and not counted here, so a shortened animation cannot make the number
    // drift.
    EnergyRemaining_->SetNumber(Partida_->EnergiaRestante);
}

}  // namespace Velkor::Quillo::Controller
