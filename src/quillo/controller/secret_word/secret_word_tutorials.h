#pragma once

#include "quillo/controller/game_mode/guess_tutorial_controllers.h"

namespace Velkor::Quillo::Controller {

class GuessItemController;
class SecretWordRoundScene;

/// The guide of the first secret-word match: the hidden row, the category, the distance, and the letter reveal.
class SecretWordRoundTutorialController : public GuessTutorialController {
    REFLECTED(SecretWordRoundTutorialController);

public:
    void Init(const Handle<SecretWordRoundScene>& round);
    /// The first of these brings the third step, which is about its row, and the third brings the fourth.
    void OnValidGuess(const Handle<GuessItemController>& row);
    /// Makes the third step due, about this row, unless it already is.
    void EnableThirdStep(const Handle<GuessItemController>& row);
    void SetHintButtonEnabled(bool enabled);

protected:
    bool CanShow() override;
    void OnStepEnding() override;
    void OnGuideFinished() override;

private:
    void ExplainSecretWord();
    void ExplainTyping();
    void ExplainDistance();
    void ExplainLetterReveal();

    Handle<SecretWordRoundScene> Scene_;
    Handle<GuessItemController> FirstValidGuess_;
    bool IsThirdStepEnabled_ = false;
    int ValidAnswersCount_ = 0;
};

/// Presents the letter reveal to players who finished the guide before it had that step.
class SecretWordRoundNewPowerUpTutorial : public GuessTutorialController {
    REFLECTED(SecretWordRoundNewPowerUpTutorial);

public:
    void Init(const Handle<SecretWordRoundScene>& round);

protected:
    bool CanShow() override;
    void OnStepEnding() override;
    void OnGuideFinished() override;
};

/// Points out that the secret word can be reported.
class SecretWordReportTutorialController : public ReportButtonTutorialController {
    REFLECTED(SecretWordReportTutorialController);

protected:
    bool CanShow() override;
    void Describe(Controller::TutorialOverlayController& overlay) const override;
    void OnGuideFinished() override;
};

}  // namespace Velkor::Quillo::Controller
