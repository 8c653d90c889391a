#pragma once

#include "quillo/controller/tutorial/base_tutorial_controller.h"

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
}

namespace Velkor::Quillo::Engine {
class PowerupButtonController;
class SmallButtonController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

class GuessRoundScene;

/// A guide on a guessing round: steps in a fixed order, each of which waits for its moment. OK and back end a step.
class GuessTutorialController : public BaseTriggerTutorialController {
    REFLECTED(GuessTutorialController);

public:
    /// From the first step until the guide is finished.
    bool Ongoing() const { return Ongoing_; }
    /// True also while a step that has been ended fades away.
    bool ShowingAnyGuideplay() const { return StepOnScreen_; }
    void FinishTutorialStep() { FinishStep(); }
    /// Counts the guide as done, whichever steps it has reached.
    void FinishGuideplay();

    void OnBackClick() override { FinishStep(); }

protected:
    struct Step {
        /// Without one the step is due as soon as those before it are done.
        Callback<bool()> IsDue = nullptr;
        Action<> Open;
        Action<> OnClosed = nullptr;
    };

    /// Stores that the guide is done.
    virtual void OnGuideFinished() = 0;
    /// As a step begins to close.
    virtual void OnStepEnding() {}

    void InitGuide(const Handle<GuessRoundScene>& round, std::vector<Step> steps);
    /// The overlay, ready for the rest of the step's settings and its ShowTutorial.
    Controller::TutorialOverlayController& PointAt(const AnyObject& target, const std::vector<AnyObject>& highlighted);
    /// The same for a step that the use of a power-up ends too.
    Controller::TutorialOverlayController& PointAtPowerUp(const Handle<Engine::PowerupButtonController>& button);
    /// Has the next guess end the step that is showing.
    void SubscribeSubmitToFinishTutorialSteps();
    void UnsubscribeSubmitFromFinishingTutorialSteps();

    Handle<GuessRoundScene> Round;
    Weak<Service::IQuilloAnalyticsService> AnalyticsService;

private:
    void ShowTutorialStep() final;
    void FinishStep() final;
    void OnStepClosed();

    std::vector<Step> Steps_;
    std::size_t FinishedSteps_ = 0;
    bool StepOnScreen_ = false;
    bool Ongoing_ = false;
    Handle<Engine::PowerupButtonController> ListenedButton_;
};

/// The single step that points out the report button, at the end of a mode's fifth match.
class ReportButtonTutorialController : public GuessTutorialController {
    REFLECTED(ReportButtonTutorialController);

public:
    void Init(const Handle<GuessRoundScene>& round, const Handle<Engine::SmallButtonController>& reportButton);

protected:
    /// Gives the step its text.
    virtual void Describe(Controller::TutorialOverlayController& overlay) const = 0;

private:
    void GuideplayReport();

    Handle<Engine::SmallButtonController> ReportButtonController_;
};

}  // namespace Velkor::Quillo::Controller
