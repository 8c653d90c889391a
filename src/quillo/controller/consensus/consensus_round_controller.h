#pragma once

#include "engine/scene/component.h"
#include "quillo/domain/gameplay/powerup_type.h"

namespace Velkor::Quillo::Domain {
class ConsensusPartida;
class IConsensusPowerUp;
class PowerUp;
class PowerUpConfig;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class ITextService;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
class PowerupButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

class ConsensusAnswerController;
class ConsensusEnergyController;

/// Shows a consensus match: its category and letter, a cell for each hidden word, the energy and the two power-ups.
class ConsensusRoundController : public Component {
    REFLECTED(ConsensusRoundController);

public:
    Handle<ConsensusRoundController> Init(const Ref<Domain::ConsensusPartida>& partida,
                                          const Ref<Domain::PowerUpConfig>& powerUpConfig,
                                          const Handle<Engine::IAudioManager>& audioManager,
                                          const Ref<Service::ITextService>& textService,
                                          const Action<Ref<Domain::PowerUp>>& onPowerUpClick);

    /// Reveals the word that the latest verdict names. Never calls back for a verdict that names none.
    void RevelarResposta(Action<> onComplete);
    void ErrouResposta(Action<> onComplete);
    void CancelFeedbackAnimation();

    // Each gives false when no word lacks that hint.
    bool RevealLetter();
    bool RevealSize();
    /// Switches off the power-ups that have nothing left to reveal.
    void OnAnswerReveal();
    /// Throws ArgumentOutOfRangeError for a power-up of another mode.
    Handle<Engine::PowerupButtonController> ButtonOf(Domain::PowerupType powerUpType) const;

    /// Shows the words that were not found.
    void TerminarPartida();

    Handle<ConsensusEnergyController> EnergyController;
    Handle<Engine::PowerupButtonController> RevealLetterPowerupButton;
    Handle<Engine::PowerupButtonController> RevealSizePowerupButton;

private:
    void CreateAnswers(const Ref<Service::ITextService>& textService);

    Handle<ConsensusAnswerController> AnswerTemplate_;
    Handle<RectTransform> ConsensusAnswerHolder_;
    Handle<Engine::TextController> CategoryTextController_;
    Handle<Engine::TextController> LetterController_;
    /// In the order of the match's words.
    std::vector<Handle<ConsensusAnswerController>> AnswerControllers_;
    Ref<Domain::ConsensusPartida> Partida_;
};

/// The button of a power-up that applies itself.
class ConsensusPowerUpController : public Component {
    REFLECTED(ConsensusPowerUpController);

public:
    Handle<ConsensusPowerUpController> Init(Ref<Domain::IConsensusPowerUp> powerUp, Action<> powerUpUsed);
    /// Tells whether it took effect.
    bool UsePowerUp();
    void Shake();

private:
    Handle<Engine::PowerupButtonController> ButtonController_;
    Ref<Domain::IConsensusPowerUp> PowerUp_;
    Action<> PowerUpUsed_;
};

}  // namespace Velkor::Quillo::Controller
