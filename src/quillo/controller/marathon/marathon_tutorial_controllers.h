#pragma once

#include <deque>
#include <string>
#include <vector>

#include "quillo/controller/tutorial/base_tutorial_controller.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Tamsel::Engine {
class BaseScene;
}

namespace Velkor::Quillo::Domain {
class MarathonPartida;
}

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
class ITextService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::Controller {

class CountdownTimerController;
class NativeKeyboardController;
class NativeKeyboardInputController;

/// A few steps over a marathon run, during which its clock stands still and its field takes no input.
class BaseMarathonTutorialController : public BaseTriggerTutorialController {
    REFLECTED(BaseMarathonTutorialController);

public:
    bool Ongoing() const { return Ongoing_; }
    void OnBackClick() override;

protected:
    enum class Side { Top, Bottom };

    /// `onFinish` runs when the tutorial is over, or turns out to be no longer due.
    void Init(const Tamsel::Engine::BaseScene& scene, const Handle<NativeKeyboardController>& keyboard,
              const Handle<NativeKeyboardInputController>& answerText, std::deque<Action<>> steps, Action<> onFinish);
    /// Called after the last step, to record the tutorial as seen and to let the run go on.
    virtual void Complete() = 0;

    void HoldRun();
    void FinishTutorial();
    /// Lights the objects up and puts the text beside the first. `onOk` runs for the button, but not for the back key.
    void Explain(const std::string& text, const std::vector<AnyObject>& objects, Side side, Action<> onOk = nullptr);
    std::string Text(Service::TextKey key) const;

    Handle<GameObject> LetterHolderView_;
    Handle<GameObject> RoundItemController_;
    Handle<NativeKeyboardController> KeyboardController_;
    Weak<Service::IQuilloAnalyticsService> QuilloAnalyticsService_;

private:
    void ShowTutorialStep() final;
    void FinishStep() final;

    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<NativeKeyboardInputController> AnswerText_;
    Weak<Service::ITextService> TextService_;
    std::deque<Action<>> Steps_;
    Action<> OnFinish_;
    bool Ongoing_ = false;
};

/// Explains the word to write, the skip and the clock, before a player's first run.
class MarathonRoundOnboardingTutorialController : public BaseMarathonTutorialController {
    REFLECTED(MarathonRoundOnboardingTutorialController);

public:
    void Init(const Tamsel::Engine::BaseScene& scene, const Ref<Domain::MarathonPartida>& partida,
              const Handle<NativeKeyboardController>& keyboard, const Handle<NativeKeyboardInputController>& answerText,
              Action<> onFinish);

private:
    bool CanShow() override;
    void Complete() override { FinishGuideplay(); }
    /// Records the guide as seen, and lets play start.
    void FinishGuideplay();
    void GuideplayFirstStep();
    void GuideplaySecondStep();
    void GuideplayThirdStep();

    Handle<Engine::ButtonController> SkipButton_;
    Handle<GameObject> TimeBar_;
    Ref<Domain::MarathonPartida> Partida_;
};

/// Explains what a right answer earns, after a player's first.
class MarathonCorrectAnswerTriggerTutorialController : public BaseMarathonTutorialController {
    REFLECTED(MarathonCorrectAnswerTriggerTutorialController);

public:
    void Init(const Tamsel::Engine::BaseScene& scene, const Handle<NativeKeyboardController>& keyboard,
              const Handle<NativeKeyboardInputController>& answerText, Action<> onFinish);

private:
    bool CanShow() override;
    void Complete() override { FinishCorrectAnswer(); }
    /// Records the tutorial as seen, and brings the next word.
    void FinishCorrectAnswer();
    void CorrectAnswerFirstStep();
    void CorrectAnswerSecondStep();

    Handle<GameObject> ScoreHolderController_;
};

}  // namespace Velkor::Quillo::Controller
