#pragma once

#include <set>

#include "quillo/controller/game_mode/guess_tutorial_controllers.h"
#include "quillo/domain/gameplay/powerup_type.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Domain {
class ConsensusPartida;
}

namespace Velkor::Quillo::Controller {

class ConsensusRoundController;

/// The guide of the first consensus match: the category and letter, typing, the energy, and a free use of each
/// power-up.
class ConsensusRoundTutorialController : public GuessTutorialController {
    REFLECTED(ConsensusRoundTutorialController);

public:
    void Init(const Handle<GuessRoundScene>& round, const Ref<Domain::ConsensusPartida>& partida,
              const Handle<ConsensusRoundController>& board);
    /// Counts a judged guess, on which the later steps wait.
    void IncreaseSubmitCount() { ++CurrentSubmitCount_; }

    /// A power-up that the guide has presented stays free until it is used.
    bool IsCostFree(Domain::PowerupType type) const { return FreePowerUps_.contains(type); }
    void EndFreeUse(Domain::PowerupType type) { FreePowerUps_.erase(type); }

protected:
    bool CanShow() override;
    void OnGuideFinished() override;

private:
    void Explain(const AnyObject& target, Service::TextKey text);
    void ExplainTyping();
    void FinishSecondStep();
    void ExplainPowerUp(Domain::PowerupType type, Service::TextKey text);
    void SetHintsInteractable(bool interactable);

    Handle<RectTransform> CategoryLetterHolder_;
    Handle<RectTransform> BottomArea_;
    Ref<Domain::ConsensusPartida> Partida_;
    Handle<ConsensusRoundController> Board_;
    std::set<Domain::PowerupType> FreePowerUps_;
    int CurrentSubmitCount_ = 0;
};

/// Points out that the hidden words can be reported.
class ConsensusReportTutorialController : public ReportButtonTutorialController {
    REFLECTED(ConsensusReportTutorialController);

protected:
    bool CanShow() override;
    void Describe(Controller::TutorialOverlayController& overlay) const override;
    void OnGuideFinished() override;
};

}  // namespace Velkor::Quillo::Controller
