#pragma once

#include "quillo/controller/consensus/consensus_scene_data.h"
#include "quillo/controller/game_mode/guess_round_scene.h"

namespace Velkor::Quillo::Domain {
class ConsensusPartida;
class PowerUp;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IConsensusService;
}

namespace Velkor::Quillo::View {
class ConsensusSceneView;
}

namespace Velkor::Quillo::Controller {

class ConsensusReportTutorialController;
class ConsensusRoundController;
class ConsensusRoundTutorialController;
class GameplayToolTipController;

/// A consensus round: find the answers that most people give, before wrong guesses have drained the energy.
class ConsensusRoundScene : public Tamsel::Engine::WithSceneData<ConsensusRoundSceneData, GuessRoundScene> {
    REFLECTED(ConsensusRoundScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    void OnBackClick() override;

private:
    Task<> ValidateGuess(std::string guess) override;
    void OnQuit() override { EncerrarGameplay(); }
    Task<> ProceedToMatchResultScene() override;
    void OnReportWordClicked() override;
    std::vector<Ref<Domain::Despesa>> UnsentSpendings() const override;
    void OnSpendingsSent() override;
    /// The match is decided at the verdict, although the screen ends it only after the feedback.
    bool TakesMoves() const override;

    void ApplyVerdict(const std::string& guess);
    void OnCorrectAnswer();
    void OnRepeatedAnswer(const std::string& guess);
    void OnInvalidAnswer(const std::string& guess);
    void WrongAnswerFeedback();
    void OnPowerUpClick(const Ref<Domain::PowerUp>& powerUp);
    /// The power-up that the guide gave away shows its price again.
    void ResetPowerUpState(const Domain::PowerUp& powerUp);
    Ref<Domain::Custo> GetPowerUpCusto(const Domain::PowerUp& powerUp) const;
    /// False when no word lacks that hint.
    bool Reveal(const Domain::PowerUp& powerUp, const Ref<Domain::Custo>& cost);
    void EndIfOver();
    void EncerrarGameplay();
    void LayoutFinalDePartida();

    Handle<ConsensusRoundController> ConsensusRoundController_;
    Handle<View::ConsensusSceneView> ConsensusSceneView_;
    Handle<ConsensusRoundTutorialController> TutorialController_;
    Handle<ConsensusReportTutorialController> ConsensusReportTutorial_;
    Handle<GameplayToolTipController> GameplayToolTipController_;

    Weak<Service::IConsensusService> ConsensusService_;
    Ref<Domain::ConsensusPartida> Partida_;
};

}  // namespace Velkor::Quillo::Controller
