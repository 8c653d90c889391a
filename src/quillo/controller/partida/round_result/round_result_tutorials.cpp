/*
 * Runs the tutorials that may follow a round's result. The onboarding one is a single dialog that
 * leads to its finish action. The trigger one is a loop: ShowTutorialStep shows the first step
 * still due, and finishing that step comes back to ShowTutorialStep, until nothing is due and
 * OnFinished_ runs. The loop can end only if each finish call makes its own check false. An
 * overlay in between suspends it until the scene calls Resume.
 */
#include "quillo/controller/partida/round_result/round_result_tutorials.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/partida/round_result/response_item.h"
#include "quillo/controller/partida/round_result/reveal_answers_controller.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/controller/tutorial/tutorial_scene_data.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

using Domain::Resultado;
using Service::TextKey;
using Tutorials = Domain::TriggerTutorials;
using View::IconType;

FIELD_TABLE(RoundResultOnboardingTutorialController, (BaseOnboardingTutorialController));
FIELD_TABLE(RoundResultTriggerTutorialController, (BaseTriggerTutorialController), RevealButton_,
            RevealAnswersController_);

void RoundResultOnboardingTutorialController::Init(const NavigableScene& scene, Action<> onFinish) {
    OnTutorialFinished_ = std::move(onFinish);
    BaseTutorialController::Init(scene.GetService<Service::ITutorialService>(), scene.GetCanvas()->SortingOrder(),
                                 scene.GetManager<Engine::IAudioManager>(),
                                 scene.GetManager<Tamsel::Engine::BackManager>());
}

// The scene calls this on continue, whether or not the dialog was shown, so CanShow has to be
// asked first.
void RoundResultOnboardingTutorialController::FinalizeGameplay() {
    if (CanShow()) TutorialService->FinishOnboardingTutorial();
}

void RoundResultOnboardingTutorialController::ShowTutorialStep() {
    auto& overlay = BeginStep();
    overlay.SetOkButton(Bind(this, &RoundResultOnboardingTutorialController::FinishTutorial));
    overlay.ShowHeaderText();
    overlay.SetHeaderText(TextKey::tutorial_guidedplay_step_07_header);
    overlay.SetContentText(TextKey::tutorial_guidedplay_step_07_text);
    overlay.ShowTutorial();
}

void RoundResultOnboardingTutorialController::FinishTutorial() {
    FinishStep();
    // The action is handed to CloseTutorial and not called here, which leaves its timing to the
    // closing overlay.
    TutorialOverlayController->CloseTutorial(OnTutorialFinished_);
}

// One row of the table in DueAnswerStep. The two member pointers must be a matching pair, the
// check and the call that settles it, or the step would come back.
struct RoundResultTriggerTutorialController::AnswerStep {
    Resultado Verdict;
    TextKey Header;
    TextKey Body;
    IconType Icon;
    bool (Tutorials::*IsDue)(const Ref<Domain::RodadaResultado>&) const;
    void (Tutorials::*Finish)();
};

Handle<RoundResultTriggerTutorialController> RoundResultTriggerTutorialController::Init(
    const Handle<NavigableScene>& scene, const Ref<Domain::RodadaResultado>& rodadaResultado,
    std::vector<Handle<ResponseItem>> responseItems, Action<> onFinished) {
    Scene_ = scene;
    RodadaResultado_ = rodadaResultado;
    ResponseItems_ = std::move(responseItems);
    OnFinished_ = std::move(onFinished);
    BaseTutorialController::Init(scene->GetService<Service::ITutorialService>(), scene->GetCanvas()->SortingOrder(),
                                 scene->GetManager<Engine::IAudioManager>(),
                                 scene->GetManager<Tamsel::Engine::BackManager>());
    return this;
}

void RoundResultTriggerTutorialController::Resume() {
    IsSuspended_ = false;
    ShowTutorialStep();
}

bool RoundResultTriggerTutorialController::MayShow() {
    return TriggerTutorials()->CanShowOnRoundResult(TutorialService->OnboardingTutorial());
}

// Picks one step per call in a fixed order: the verdicts, then the reveal, then the report.
void RoundResultTriggerTutorialController::ShowTutorialStep() {
    // A tap on the lit reveal button both ends its step and opens the ad.
    IsSuspended_ = !Scene_->CanNavigate();
    // The step is not lost: it is still due, and Resume looks for it again.
    if (IsSuspended_) return;
    if (const AnswerStep* step = DueAnswerStep()) return ShowAnswer(*step);
    if (IsRevealDue()) return ShowReveal();
    if (IsReportDue()) return ShowReport();
    OnFinished_();
}

// The table order is the order of showing. In a round with both a wrong and a rare answer due, the
// wrong one is explained first and the rare one is found on the next pass. The table is static, so
// the returned pointer stays valid after the call.
auto RoundResultTriggerTutorialController::DueAnswerStep() const -> const AnswerStep* {
    static constexpr AnswerStep Steps[] = {
        {Resultado::Certo, TextKey::tutorial_punctuation_correct_header, TextKey::tutorial_punctuation_correct_text,
         IconType::FullScore, &Tutorials::CanShowCorrect, &Tutorials::FinishCorrect},
        {Resultado::MeioCerto, TextKey::tutorial_punctuation_half_header, TextKey::tutorial_punctuation_half_text,
         IconType::HalfScore, &Tutorials::CanShowHalf, &Tutorials::FinishHalf},
        {Resultado::Errado, TextKey::tutorial_punctuation_wrong_header, TextKey::tutorial_punctuation_wrong_text,
         IconType::NoScore, &Tutorials::CanShowWrong, &Tutorials::FinishWrong},
        {Resultado::Raro, TextKey::tutorial_punctuation_rare_header, TextKey::tutorial_punctuation_rare_text,
         IconType::RareWord, &Tutorials::CanShowRare, &Tutorials::FinishRare},
    };
    for (const AnswerStep& step : Steps) {
        if ((*TriggerTutorials().*step.IsDue)(RodadaResultado_)) return &step;
    }
    return nullptr;
}

bool RoundResultTriggerTutorialController::IsRevealDue() const {
    const int roundsCompleted = Scene_->GetService<Service::IQuilloAnalyticsService>()->EventsCount()->Rounds;
    // Without an open offer the step would light a button that leads nowhere.
    return TriggerTutorials()->CanShowReveal(roundsCompleted) && RevealAnswersController_->OfferEnabled();
}

bool RoundResultTriggerTutorialController::IsReportDue() const {
    return TriggerTutorials()->CanShowReport(RodadaResultado_,
                                             Scene_->GetService<Service::IAccountService>()->PlayerLocal());
}

// Goes row by row, the player's card before the opponent's. If the first row holds the verdict
// only on the opponent's side, that card is chosen even when the player has the same verdict in
// the second row.
Handle<AnswerBoxController> RoundResultTriggerTutorialController::FindCard(const AnswerStep& step) const {
    for (const auto& row : ResponseItems_) {
        if (row->PlayerAnswer->Holds(step.Verdict)) return row->PlayerAnswer;
        if (row->OpponentAnswer->Holds(step.Verdict)) return row->OpponentAnswer;
    }
    return nullptr;
}

void RoundResultTriggerTutorialController::ShowAnswer(const AnswerStep& step) {
    const auto card = FindCard(step);
    // The lit card must not react to taps of its own while it is explained; the finish action
    // turns it on again.
    card->Button()->SetInteractable(false);
    auto& overlay = BeginStep();
    overlay.ShowHeaderText();
    overlay.SetHeaderText(step.Header);
    overlay.SetContentText(step.Body);
    overlay.SetDialogIcon(step.Icon);
    // The lambda runs on a later tap, so it keeps copies of the card and the step. It settles the
    // step before FinishTutorial leads to the next search, which would otherwise find the same
    // step again.
    PointAt(card, Bind(this, [=, this] {
                (*TriggerTutorials().*step.Finish)();
                card->Button()->SetInteractable(true);
                FinishTutorial();
            }));
}

void RoundResultTriggerTutorialController::ShowReveal() {
    const Action<> finish = Bind(this, &RoundResultTriggerTutorialController::FinishReveal);
    // The scene keeps its controls off while tutorials run, so the button has to be turned on for
    // this step.
    RevealButton_->SetInteractable(true);
    RevealButton_->SetClickListener(finish);
    BeginStep().SetContentText(TextKey::tutorial_revealanswers);
    PointAt(RevealButton_, finish);
}

void RoundResultTriggerTutorialController::FinishReveal() {
    TriggerTutorials()->FinishReveal();
    // Otherwise a later tap on the button would finish this step again, outside the tutorial.
    RevealButton_->RemoveClickListener();
    FinishTutorial();
}

void RoundResultTriggerTutorialController::ShowReport() {
    TutorialOverlayController->SetActive(false);
    // Set before the push, so that the scene finds it when the overlay exits and calls Resume.
    IsSuspended_ = true;
    Scene_->PushOverlay(New<ReportTutorialSceneData>(Bind(this, &RoundResultTriggerTutorialController::FinishReport)),
                        /*withVisibleOverlay=*/true);
}

void RoundResultTriggerTutorialController::FinishReport() {
    TriggerTutorials()->FinishReport();
}

void RoundResultTriggerTutorialController::PointAt(const AnyObject& target, Action<> finish) {
    // Replaced at each step, so back ends the step in view and not an earlier one.
    FinishShowingStep_ = finish;
    TutorialOverlayController->HighlightObject({target});
    TutorialOverlayController->SetDialogBoxFocusedObj(target);
    TutorialOverlayController->SetOkButton(finish);
    TutorialOverlayController->ShowTutorial();
}

void RoundResultTriggerTutorialController::FinishTutorial() {
    FinishStep();
    TutorialOverlayController->CloseTutorial(Bind(this, &RoundResultTriggerTutorialController::ShowTutorialStep));
}

}  // namespace Velkor::Quillo::Controller
