#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class ConsensusPartida;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class ChargeBarView;
class ConsensusEnergyView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class FeedbackController;

/// Counts right guesses in a row. The number of its bars is the rule: so many make one energy.
class ConsensusChargeBarsController : public Component {
    REFLECTED(ConsensusChargeBarsController);

public:
    /// The action runs when the last bar has been seen to fill.
    void Setup(Action<> onFillAnimationEnd);
    /// True when that made the bars full.
    bool AddCharge();
    void SetChargeBarActiveIndex(int index);
    void EmptyCharges(bool fast);

private:
    void OnChargeBarFilled();

    std::vector<Handle<View::ChargeBarView>> ChargerBarList_;
    int ChargeBarIndex_ = 0;
    bool EmptyChargeBars_ = false;
    Action<> FillAnimationEnd_;
};

/// Gives the match the energy that its charges earn, and keeps the battery in step with it.
class ConsensusEnergyController : public Component {
    REFLECTED(ConsensusEnergyController);

public:
    Handle<ConsensusEnergyController> Init(const Ref<Domain::ConsensusPartida>& partida);
    void AddCharge(bool partidaFinalizada, const Action<>& cancelFeedbackAnimation);
    // These show a change that the match has had already.
    void AddEnergy(bool fast);
    void LoseEnergy(Action<> onComplete);

private:
    void ShowEnergy();

    Handle<ConsensusChargeBarsController> ConsensusChargeBarsController_;
    Handle<Engine::TextController> EnergyRemaining_;
    Handle<View::ConsensusEnergyView> EnergyView_;
    Handle<FeedbackController> FeedbackController_;
    Ref<Domain::ConsensusPartida> Partida_;
    /// The match has gained an energy that the battery does not show yet.
    bool CanForceAddEnergyFast_ = false;
};

}  // namespace Velkor::Quillo::Controller
