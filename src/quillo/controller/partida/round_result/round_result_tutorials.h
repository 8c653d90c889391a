#pragma once

#include <vector>

#include "quillo/controller/tutorial/base_tutorial_controller.h"

namespace Velkor::Quillo::Domain {
class RodadaResultado;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::Controller {

class AnswerBoxController;
class NavigableScene;
class ResponseItem;
class RevealAnswersController;

/// The last dialog of the first game.
class RoundResultOnboardingTutorialController : public BaseOnboardingTutorialController {
    REFLECTED(RoundResultOnboardingTutorialController);

public:
    void Init(const NavigableScene& scene, Action<> onFinish);
    /// Ends the onboarding, if it still runs.
    void FinalizeGameplay();
    void OnBackClick() override { FinishTutorial(); }

private:
    void ShowTutorialStep() override;
    void FinishTutorial();

    Action<> OnTutorialFinished_;
};

/// Explains, one after another and once each, the verdicts that the round holds, the reveal and the word report.
class RoundResultTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(RoundResultTriggerTutorialController);

public:
    /// `onFinished` runs when no step is left.
    Handle<RoundResultTriggerTutorialController> Init(const Handle<NavigableScene>& scene,
                                                      const Ref<Domain::RodadaResultado>& rodadaResultado,
                                                      std::vector<Handle<ResponseItem>> responseItems,
                                                      Action<> onFinished);
    /// An overlay has interrupted the steps, which go on with Resume once it has closed.
    bool IsSuspended() const { return IsSuspended_; }
    void Resume();
    void OnBackClick() override { FinishShowingStep_(); }

private:
    struct AnswerStep;

    bool MayShow() override;
    bool CanShow() override { return DueAnswerStep() || IsRevealDue() || IsReportDue(); }
    void ShowTutorialStep() override;

    const AnswerStep* DueAnswerStep() const;
    bool IsRevealDue() const;
    bool IsReportDue() const;
    Handle<AnswerBoxController> FindCard(const AnswerStep& step) const;
    void ShowAnswer(const AnswerStep& step);
    void ShowReveal();
    void FinishReveal();
    void ShowReport();
    void FinishReport();
    /// Lights `target`, and has the OK and back buttons end the step with `finish`.
    void PointAt(const AnyObject& target, Action<> finish);
    void FinishTutorial();

    Handle<Engine::ButtonController> RevealButton_;
    Handle<RevealAnswersController> RevealAnswersController_;

    Handle<NavigableScene> Scene_;
    Ref<Domain::RodadaResultado> RodadaResultado_;
    std::vector<Handle<ResponseItem>> ResponseItems_;
    Action<> OnFinished_;
    Action<> FinishShowingStep_;
    bool IsSuspended_ = false;
};

}  // namespace Velkor::Quillo::Controller
