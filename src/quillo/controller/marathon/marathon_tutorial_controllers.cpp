/*
 * Plays short tutorials over a marathon run as a queue of steps. Each derived Init fills the
 * queue, and ShowTutorialStep takes one step at a time; a step calls Explain, whose button or the
 * back key leads to FinishStep, which closes the overlay and then asks for the next step. Once the
 * queue is empty, Complete records the tutorial and FinishTutorial lets the run go on. The first
 * step of each tutorial calls HoldRun, which FinishTutorial undoes.
 */
#include "quillo/controller/marathon/marathon_tutorial_controllers.h"

#include "base/field_table.h"
#include "base/strings.h"
#include "engine/render/canvas.h"
#include "engine/text/rich_text.h"
#include "quillo/controller/keyboard/native_keyboard_controller.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"
#include "quillo/controller/timer/countdown_timer_controller.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Tamsel::Engine::BaseScene;
using RoundGuide = MarathonRoundOnboardingTutorialController;
using CorrectAnswerTutorial = MarathonCorrectAnswerTriggerTutorialController;

FIELD_TABLE(BaseMarathonTutorialController, (BaseTriggerTutorialController), CountdownTimerController_,
            LetterHolderView_, RoundItemController_);

void BaseMarathonTutorialController::Init(const BaseScene& scene, const Handle<NativeKeyboardController>& keyboard,
                                          const Handle<NativeKeyboardInputController>& answerText,
                                          std::deque<Action<>> steps, Action<> onFinish) {
    QuilloAnalyticsService_ = scene.GetService<IQuilloAnalyticsService>();
    TextService_ = scene.GetService<ITextService>();
    KeyboardController_ = keyboard;
    AnswerText_ = answerText;
    Steps_ = std::move(steps);
    OnFinish_ = std::move(onFinish);
    BaseTutorialController::Init(scene.GetService<ITutorialService>(), scene.GetCanvas()->SortingOrder(),
                                 scene.GetManager<Engine::IAudioManager>(),
                                 scene.GetManager<Tamsel::Engine::BackManager>());
}

void BaseMarathonTutorialController::ShowTutorialStep() {
    // Asked before every step, not just the first. When the answer is no, OnFinish_ runs without
    // Complete, so nothing is recorded as seen.
    if (!CanShow()) return OnFinish_();
    if (Steps_.empty()) return Complete();

    // The step leaves the queue before it runs, so the queue already stands at what follows. With
    // three steps, the fourth call finds it empty and completes the tutorial.
    const Action<> step = std::move(Steps_.front());
    Steps_.pop_front();
    step();
}

void BaseMarathonTutorialController::FinishStep() {
    // Without a step on show there is nothing to close, so a back press at such a time must not
    // move the queue on.
    if (!ShowingStep()) return;
    BaseTutorialController::FinishStep();
    // The next step is the callback of the close rather than a direct call, because the steps
    // share one overlay.
    TutorialOverlayController->CloseTutorial(Bind(this, &BaseMarathonTutorialController::ShowTutorialStep));
}

// Back ends the current step only, not the whole tutorial: the queue moves on as it does for the
// button.
void BaseMarathonTutorialController::OnBackClick() {
    FinishStep();
}

// Stops the clock and the answer field but leaves the keyboard and the skip button alone; a step
// that needs those held must do so itself and see that they are restored.
void BaseMarathonTutorialController::HoldRun() {
    Ongoing_ = true;
    CountdownTimerController_->Pause();
    AnswerText_->Interactable = false;
}

// Undoes HoldRun and opens the keyboard whether or not a step closed it. OnFinish_ comes last, so
// its receiver finds the clock running, the field open and Ongoing false.
void BaseMarathonTutorialController::FinishTutorial() {
    AnswerText_->Interactable = true;
    KeyboardController_->OpenKeyboard();
    CountdownTimerController_->Resume();
    Ongoing_ = false;
    OnFinish_();
}

// The list must hold at least one object, since the first is read without a check to place the
// dialog box. All of them are highlighted.
void BaseMarathonTutorialController::Explain(const std::string& text, const std::vector<AnyObject>& objects, Side side,
                                             Action<> onOk) {
    auto& overlay = BeginStep();
    overlay.SetContentText(text);
    overlay.SetDialogBoxFocusedObj(objects.front());
    overlay.HighlightObject(objects);
    // The caller's action runs before FinishStep, so it is done before the overlay starts to close
    // and the next step can begin.
    overlay.SetOkButton(Bind(this, [this, onOk] {
        onOk();
        FinishStep();
    }));
    if (side == Side::Top) {
        overlay.ForceDialogBoxTop();
    } else {
        overlay.ForceDialogBoxBottom();
    }
    overlay.ShowTutorial();
}

std::string BaseMarathonTutorialController::Text(TextKey key) const {
    return TextService_->GetString(key);
}

FIELD_TABLE(MarathonRoundOnboardingTutorialController, (BaseMarathonTutorialController), SkipButton_, TimeBar_);

void RoundGuide::Init(const BaseScene& scene, const Ref<Domain::MarathonPartida>& partida,
                      const Handle<NativeKeyboardController>& keyboard,
                      const Handle<NativeKeyboardInputController>& answerText, Action<> onFinish) {
    Partida_ = partida;
    // The order of this list is the order on screen. The first entry has to stay the one that
    // calls HoldRun, or the clock would run during the steps before it.
    BaseMarathonTutorialController::Init(
        scene, keyboard, answerText,
        {Bind(this, &RoundGuide::GuideplayFirstStep), Bind(this, &RoundGuide::GuideplaySecondStep),
         Bind(this, &RoundGuide::GuideplayThirdStep)},
        std::move(onFinish));
}

bool RoundGuide::CanShow() {
    return TriggerTutorials()->CanShowMarathonGuide();
}

void RoundGuide::GuideplayFirstStep() {
    HoldRun();
    // HoldRun does not cover the skip button, so its raycasts are switched off here and stay off
    // until FinishGuideplay, even while the second step highlights it.
    SkipButton_->SetBlockRaycasts(false);
    // Read when the step runs, not in Init, so the text names the round that is current by then.
    const auto rodada = Partida_->RodadaAtual;
    // The category's name and the letter go into rich text, so they are escaped to keep markup
    // characters in them from being read as tags.
    const std::string text =
        Strings::Format(Text(TextKey::tutorial_marathon_guideplay_01), RichText::Escape(rodada->Categoria->Nome),
                        RichText::Escape(rodada->Letra));
    Explain(text, {RoundItemController_, LetterHolderView_}, Side::Bottom);
}

void RoundGuide::GuideplaySecondStep() {
    // The click event is bound to the button alone, so a player who leaves this step with the back
    // key is not counted.
    Explain(Text(TextKey::tutorial_marathon_guideplay_02), {SkipButton_}, Side::Top,
            Bind(QuilloAnalyticsService_, &IQuilloAnalyticsService::marathon_tutorial_clicked_1));
}

void RoundGuide::GuideplayThirdStep() {
    Explain(Text(TextKey::tutorial_marathon_guideplay_03), {TimeBar_}, Side::Top);
}

// The guide is recorded and the skip button restored before FinishTutorial, because that runs
// OnFinish_ and whatever it starts should find both done. The analytics event follows once play is
// released.
void RoundGuide::FinishGuideplay() {
    TriggerTutorials()->FinishMarathonGuide();
    SkipButton_->SetBlockRaycasts(true);
    FinishTutorial();
    QuilloAnalyticsService_->gameplay_tutorial_completed(Domain::GameMode::Marathon);
}

FIELD_TABLE(MarathonCorrectAnswerTriggerTutorialController, (BaseMarathonTutorialController), ScoreHolderController_);

void CorrectAnswerTutorial::Init(const BaseScene& scene, const Handle<NativeKeyboardController>& keyboard,
                                 const Handle<NativeKeyboardInputController>& answerText, Action<> onFinish) {
    BaseMarathonTutorialController::Init(scene, keyboard, answerText,
                                         {Bind(this, &CorrectAnswerTutorial::CorrectAnswerFirstStep),
                                          Bind(this, &CorrectAnswerTutorial::CorrectAnswerSecondStep)},
                                         std::move(onFinish));
}

bool CorrectAnswerTutorial::CanShow() {
    return TriggerTutorials()->CanShowMarathonCorrectAnswer();
}

void CorrectAnswerTutorial::CorrectAnswerFirstStep() {
    HoldRun();
    // HoldRun leaves the keyboard open, so this step closes it itself; FinishTutorial opens it
    // again.
    KeyboardController_->CloseKeyboard();
    Explain(Text(TextKey::tutorial_marathon_guideplay_04), {RoundItemController_, LetterHolderView_}, Side::Bottom);
}

void CorrectAnswerTutorial::CorrectAnswerSecondStep() {
    Explain(Text(TextKey::tutorial_marathon_guideplay_05), {ScoreHolderController_}, Side::Bottom,
            Bind(QuilloAnalyticsService_, &IQuilloAnalyticsService::marathon_tutorial_clicked_2));
}

// Recorded first, so that code started by OnFinish_ inside FinishTutorial already finds this
// tutorial marked as finished.
void CorrectAnswerTutorial::FinishCorrectAnswer() {
    TriggerTutorials()->FinishMarathonCorrectAnswer();
    FinishTutorial();
}

}  // namespace Velkor::Quillo::Controller
