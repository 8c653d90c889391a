#pragma once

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
    bool RevealLettersCostFree() const { return RevealLettersCostFree_; }
    bool RevealSizeCostFree() const { return RevealSizeCostFree_; }
    bool IsCostFree(Domain::PowerupType type) const { return FreeFlagOf(type); }
    void EndFreeUse(Domain::PowerupType type) { FreeFlagOf(type) = false; }

protected:
    bool CanShow() override;
    void OnGuideFinished() override;

private:
    void Explain(const AnyObject& target, Service::TextKey text);
    void ExplainTyping();
    void FinishSecondStep();
    void ExplainPowerUp(Domain::PowerupType type, Service::TextKey text);
    /// Its next use costs nothing, and its button says so.
    void MakePowerUpFree(Domain::PowerupType type);
    /// Throws for a type that the guide does not give away.
    bool& FreeFlagOf(Domain::PowerupType type);
    bool FreeFlagOf(Domain::PowerupType type) const {
        return const_cast<ConsensusRoundTutorialController*>(this)->FreeFlagOf(type);
    }
    void SetHintsInteractable(bool interactable);

    Handle<RectTransform> CategoryLetterHolder_;
    Handle<RectTransform> BottomArea_;
    Ref<Domain::ConsensusPartida> Partida_;
    Handle<ConsensusRoundController> Board_;
    bool RevealLettersCostFree_ = false;
    bool RevealSizeCostFree_ = false;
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
