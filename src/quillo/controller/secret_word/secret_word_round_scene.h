/*
 * Declares the round scene as a set of overrides called by the shared guess round, plus a small
 * public part through which the tutorials steer it. The base decides when a guess is validated,
 * the player quits or the match is closed, and this class supplies what that means for a secret
 * word. The match and the service are obtained in DidLoad, so the other methods rely on it having
 * run.
 */
#pragma once

#include "quillo/controller/game_mode/guess_round_scene.h"
#include "quillo/controller/secret_word/secret_word_scene_data.h"

namespace Velkor::Quillo::Domain {
class Guess;
}

namespace Velkor::Quillo::Engine {
class PowerupButtonController;
}

namespace Velkor::Quillo::View {
class SecretWordRoundSceneView;
}

namespace Velkor::Quillo::Controller {

class GuessesHolderController;
class LettersFeedbackController;
class SecretWordReportTutorialController;
class SecretWordRoundNewPowerUpTutorial;
class SecretWordRoundTutorialController;

/// A secret-word round: each guess shows how far from the word it lies in the alphabet, until one is the word or the
/// player gives up.
class SecretWordRoundScene : public Tamsel::Engine::WithSceneData<SecretWordRoundSceneData, GuessRoundScene> {
    REFLECTED(SecretWordRoundScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;

    // For the tutorials.
    const Ref<Domain::SecretWordPartida>& Partida() const { return Partida_; }
    /// Makes the next letter reveal free.
    void RemovePowerUpCost();
    void UpdatePowerUpButton();
    Handle<GuessesHolderController> GuessesHolder;
    Handle<RectTransform> CategoryHolder;
    Handle<Engine::PowerupButtonController> PowerupButtonController;

private:
    Task<> ValidateGuess(std::string guess) override;
    void OnQuit() override;
    Task<> ProceedToMatchResultScene() override;
    void OnReportWordClicked() override;
    // The list is returned by value, so clearing the match's spendings in OnSpendingsSent doesn't
    // empty a list already handed out.
    std::vector<Ref<Domain::Despesa>> UnsentSpendings() const override;
    void OnSpendingsSent() override;

    void OnSubmit();
    void OnValidAnswer(const Ref<Domain::Guess>& guess);
    void OnRepeatedAnswer();
    void OnInvalidAnswer();
    void OnCorrectAnswer(const Ref<Domain::Guess>& guess);
    void UpdateGuessAmountView();
    void TryShowPowerUpTooltip();
    void OnPowerUpClick();
    void RevealLetters();
    // Stops play and must come before FinalizarPartida, which presents the outcome; after a win,
    // the showing of the correct answer lies between the two.
    void EncerrarGameplay();
    void FinalizarPartida();

    Handle<Engine::TextController> CategoryTextController_;
    Handle<Engine::TextController> PrevAmountTextController_;
    Handle<Engine::TextController> NextAmountTextController_;
    Handle<LettersFeedbackController> LettersFeedbackController_;
    Handle<View::SecretWordRoundSceneView> SecretWordRoundSceneView_;
    Handle<SecretWordRoundTutorialController> RoundTriggerTutorial_;
    Handle<SecretWordRoundNewPowerUpTutorial> RoundPowerUpTriggerTutorial_;
    Handle<SecretWordReportTutorialController> SecretWordReportTutorial_;

    // Held weakly, so the scene doesn't keep the service alive.
    Weak<Service::ISecretWordService> SecretWordService_;
    // Empty until DidLoad, and later shared with the result scene's data, so the match outlives
    // this scene.
    Ref<Domain::SecretWordPartida> Partida_;
    // Set when the tooltip is shown and never cleared, which limits it to one showing per scene.
    bool PowerUpTooltipShown_ = false;
};

}  // namespace Velkor::Quillo::Controller
