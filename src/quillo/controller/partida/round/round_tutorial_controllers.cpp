/*
 * Guides new players through a round with two sets of steps laid over the scene. The onboarding
 * set explains the rows before the clock starts and the lever once the player has had time to look
 * around. The trigger set explains the hint or the duda when the round calls for it. Steps that
 * run against the clock pause it, and each step's finishing method undoes what its showing method
 * changed, so the two have to be kept in line. The hint's price is the exception and is restored
 * by the scene.
 */
#include "quillo/controller/partida/round/round_tutorial_controllers.h"

#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/render/canvas.h"
#include "quillo/controller/keyboard/keyboard_area.h"
#include "quillo/controller/partida/round/categories_holder_controller.h"
#include "quillo/controller/partida/round/round_scene.h"
#include "quillo/controller/timer/countdown_timer_controller.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(RoundOnboardingTutorialController, (BaseOnboardingTutorialController), CategoriesHolderController_,
            LetterArea_, Lever_, LeverGuide_, LeverSpot_, CountdownTimerController_);
FIELD_TABLE(RoundTriggerTutorialController, (BaseTriggerTutorialController), PartidaCountdownTimerController_,
            DudaCountdownTimerController_, DudaAreaGO_, CategoriesHolderController_);

namespace {

/// The first step comes before the keyboard has told its height, and leaves it this much room.
constexpr float UsualKeyboardPercent = 0.3f;
constexpr int KeyboardMargin = 10;
// The lever is explained by then even if some rows have not been visited.
constexpr TimeSpan LatestSecondStep = TimeSpan::FromSeconds(30);
constexpr float LeverBalloonWidth = 490;

}  // namespace

void RoundOnboardingTutorialController::Init(const Ref<Service::ITutorialService>& tutorialService,
                                             const Weak<Service::IQuilloAnalyticsService>& analyticsService,
                                             const Handle<Canvas>& canvas, const Handle<RoundScene>& roundScene,
                                             int categoriesCount, TimeSpan minRoundTime,
                                             const Handle<Engine::IAudioManager>& audioManager,
                                             const Handle<Tamsel::Engine::BackManager>& backManager,
                                             Domain::GameMode gameMode) {
    AnalyticsService_ = analyticsService;
    Canvas_ = canvas;
    RoundScene_ = roundScene;
    // One flag for each category, all unset, so the second step can tell whether every row has
    // been selected.
    CategoriesSelected_.assign(static_cast<std::size_t>(categoriesCount), false);
    MinRoundTime_ = minRoundTime;
    GameMode_ = gameMode;
    BaseTutorialController::Init(tutorialService, canvas->SortingOrder(), audioManager, backManager);
}

void RoundOnboardingTutorialController::OnTimePassed(TimeSpan elapsed) {
    // Stored before the check because CanShowSecondStep reads it. ShownSecondStep_ is set when the
    // step really shows, so as long as Show declines, later reports ask again.
    TimePassed_ = elapsed;
    if (!ShownSecondStep_ && (CanShowSecondStep() || elapsed >= LatestSecondStep)) Show();
}

void RoundOnboardingTutorialController::OnBackClick() {
    // Going back counts as pressing the OK button: no row was chosen, so the round starts on the
    // first one.
    if (ShowingFirstStep_) return FinishFirstStep(0);
    if (ShowingSecondStep_) FinishSecondStep();
}

void RoundOnboardingTutorialController::WillShow() {
    CategoriesHolderController_->SetDontOpenKeyboard(true);
}

void RoundOnboardingTutorialController::ShowTutorialStep() {
    // Show is called for both steps, and this flag alone decides which one comes up.
    if (FinishedFirstStep_) return ShowSecondStep();
    ShowFirstStep();
}

void RoundOnboardingTutorialController::ShowFirstStep() {
    ShowingFirstStep_ = true;
    // Makes room for a keyboard that is not open yet. If 0.3 of the screen comes to 300 units, 310
    // are kept clear, until the scene lays itself out again with the real height.
    RoundScene_->LayOutAbove(
        static_cast<float>(ScreenFractionToUnits(*Canvas_, UsualKeyboardPercent) + KeyboardMargin));
    // Tapping a row ends the step just as the OK button does, but passes on the index of that row.
    CategoriesHolderController_->AddFocusListener(Bind(this, &RoundOnboardingTutorialController::FinishFirstStep));
    // The scene hides the rows until the round starts, and the round waits for this step, so they
    // have to be shown here.
    CategoriesHolderController_->SetActive(true);

    auto& overlay = BeginStep();
    overlay.SetContentText(TextKey::tutorial_guidedplay_step_05);
    overlay.SetDialogBoxFocusedObj(CategoriesHolderController_);
    overlay.HighlightObject({CategoriesHolderController_, LetterArea_});
    overlay.SetOkButton(Bind(this, [this] { FinishFirstStep(0); }));
    overlay.ForceDialogBoxBottom();
    overlay.ShowTutorial();
}

void RoundOnboardingTutorialController::FinishFirstStep(int index) {
    FinishStep();
    ShowingFirstStep_ = false;
    FinishedFirstStep_ = true;
    // Has to be set before the keyboard opens, because that starts the round and StartRound reads
    // the index.
    RoundScene_->StartingCategoryIndex = index;
    TutorialOverlayController->CloseTutorial();

    CategoriesHolderController& rows = *CategoriesHolderController_;
    // The listeners are swapped before any row is selected below. Otherwise the new focus would
    // run this method again and would not count as a visit.
    rows.RemoveFocusListener(Bind(this, &RoundOnboardingTutorialController::FinishFirstStep));
    rows.AddFocusListener(Bind(this, &RoundOnboardingTutorialController::OnCategorySelected));
    // The hold set in WillShow has to be lifted before the keyboard is asked for.
    rows.SetDontOpenKeyboard(false);
    rows.OpenKeyboard();
    rows.SelectCategory(0);
    AnalyticsService_->gameplay_tutorial_completed(GameMode_);
}

// The clock's next report shows the step if it is due. Closing the keyboard here would cut into the change of focus.
void RoundOnboardingTutorialController::OnCategorySelected(int index) {
    // Flags are never taken back, so returning to a row changes nothing. The index has to be below
    // the count given to Init.
    Lists::At(CategoriesSelected_, index) = true;
}

bool RoundOnboardingTutorialController::CanShowSecondStep() const {
    // Both conditions are needed: the least playing time must be exceeded, not just reached, and
    // no row may be left unvisited. OnTimePassed sets this aside after 30 seconds, so a player
    // with two of five rows visited still sees the step.
    return TimePassed_ > MinRoundTime_ && !Lists::Contains(CategoriesSelected_, false);
}

void RoundOnboardingTutorialController::ShowSecondStep() {
    ShowingSecondStep_ = true;
    ShownSecondStep_ = true;
    // Reading the step costs the player no time; FinishSecondStep resumes the clock.
    CountdownTimerController_->Pause();

    auto& overlay = BeginStep();
    overlay.SetContentText(TextKey::tutorial_guidedplay_step_06);
    overlay.SetDialogBoxFocusedObj(LeverSpot_);
    overlay.HighlightObject({Lever_});
    overlay.SetDialogBoxToHorizontalOrientation(LeverBalloonWidth);
    overlay.SetOkButton(Bind(this, &RoundOnboardingTutorialController::FinishSecondStep));
    overlay.ForceDialogBoxBottom();
    overlay.ShowTutorial();
    LeverGuide_->SetActive(true);

    // The hold comes before closing, so that nothing reopens the keyboard while the lever is being
    // explained. FinishSecondStep lifts it in the same order, first the hold and then the request.
    CategoriesHolderController_->SetDontOpenKeyboard(true);
    CategoriesHolderController_->CloseKeyboard();
}

void RoundOnboardingTutorialController::FinishSecondStep() {
    FinishStep();
    ShowingSecondStep_ = false;
    CategoriesHolderController& rows = *CategoriesHolderController_;
    rows.SetDontOpenKeyboard(false);
    rows.OpenKeyboard();
    // Visits served only to bring up this step, so they need not be counted any more.
    rows.RemoveFocusListener(Bind(this, &RoundOnboardingTutorialController::OnCategorySelected));
    CountdownTimerController_->Resume();
    LeverGuide_->SetActive(false);
    TutorialOverlayController->CloseTutorial();
}

void RoundTriggerTutorialController::Init(const Ref<Service::ITutorialService>& tutorialService,
                                          const Weak<Service::ITextService>& textService, int orderInLayer,
                                          Ref<Domain::PowerUpConfig> powerUpConfig, Ref<Domain::RodadaJogavel> rodada,
                                          const Handle<RoundItemController>& firstRow,
                                          const Handle<Engine::IAudioManager>& audioManager,
                                          const Handle<Tamsel::Engine::BackManager>& backManager) {
    TextService_ = textService;
    PowerUpConfig_ = std::move(powerUpConfig);
    Rodada_ = std::move(rodada);
    RoundItemController_ = firstRow;
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager, backManager);
}

void RoundTriggerTutorialController::ResetPowerUpsCusto() {
    // Undoes the MakeFree of ShowHint. The rows' buttons keep their old price until the scene
    // refreshes them.
    PowerUpConfig_->Dica->Custo->Reset();
}

void RoundTriggerTutorialController::OnBackClick() {
    // At most one step shows at a time. With none showing, the back click does nothing here.
    if (ShowingHint_) return FinishHint();
    if (ShowingDuda_) FinishDuda();
}

bool RoundTriggerTutorialController::MayShow() {
    return TriggerTutorials()->CanShowOnRound(TutorialService->OnboardingTutorial());
}

bool RoundTriggerTutorialController::CanShow() {
    return TriggerTutorials()->CanShowDuda(Rodada_) || TriggerTutorials()->CanShowHint(Rodada_);
}

void RoundTriggerTutorialController::ShowTutorialStep() {
    // When both steps are due the hint wins. ShowDuda is not checked again, since CanShow has
    // found at least one of them due.
    if (TriggerTutorials()->CanShowHint(Rodada_)) return ShowHint();
    ShowDuda();
}

void RoundTriggerTutorialController::ShowHint() {
    ShowingHint_ = true;
    PartidaCountdownTimerController_->Pause();
    // A reference into the config the rows also pay from, so making it free below changes what the
    // next hint really costs.
    Domain::Custo& cost = *PowerUpConfig_->Dica->Custo;
    const auto hintButton = RoundItemController_->HintButtonController;

    auto& overlay = BeginStep();
    // Uses the original price, so the text can name what a hint normally costs, say 50, although
    // this one is free.
    overlay.SetContentText(TextService_->GetString(Service::PluralVariationTextKey::tutorial_hint, cost.ValorOriginal));
    overlay.HighlightObject({RoundItemController_});
    overlay.SetDialogBoxFocusedObj(hintButton);
    cost.MakeFree();
    // Focusing the row makes its hint button appear, which the dialog points at. The keyboard is
    // closed again at the end to leave the overlay room.
    RoundItemController_->Select();
    hintButton->SetClickListener(Bind(this, &RoundTriggerTutorialController::FinishHint));
    overlay.SetOkButton(Bind(this, &RoundTriggerTutorialController::FinishHint));
    overlay.ShowTutorial();

    CategoriesHolderController_->SetDontOpenKeyboard(true);
    CategoriesHolderController_->CloseKeyboard();
}

void RoundTriggerTutorialController::FinishHint() {
    // The hint stays free after this step. The scene restores the price once a hint is bought or
    // the scene goes away.
    FinishStep();
    ShowingHint_ = false;
    // The listener belongs to the tutorial. Left in place, later presses of the hint button would
    // finish the step again.
    RoundItemController_->HintButtonController->RemoveClickListener();
    TriggerTutorials()->FinishHint();
    PartidaCountdownTimerController_->Resume();
    TutorialOverlayController->CloseTutorial();
    CategoriesHolderController_->SetDontOpenKeyboard(false);
    CategoriesHolderController_->OpenKeyboard();
}

void RoundTriggerTutorialController::ShowDuda() {
    ShowingDuda_ = true;
    // Held until FinishDuda resumes it. Unlike the hint step, this one leaves the keyboard alone,
    // so there is nothing to reopen afterwards.
    DudaCountdownTimerController_->Pause();

    auto& overlay = BeginStep();
    overlay.SetHeaderText(TextKey::tutorial_firstduda_header);
    overlay.SetContentText(TextKey::tutorial_firstduda_text);
    overlay.ShowHeaderText();
    overlay.HighlightObject({DudaAreaGO_});
    overlay.SetDialogBoxFocusedObj(DudaAreaGO_);
    overlay.ForceDialogBoxBottom();
    overlay.SetOkButton(Bind(this, &RoundTriggerTutorialController::FinishDuda));
    overlay.ShowTutorial();
}

void RoundTriggerTutorialController::FinishDuda() {
    FinishStep();
    ShowingDuda_ = false;
    // Recorded when the step is finished, not when it is shown, through both the OK button and the
    // back click.
    TriggerTutorials()->FinishDuda();
    DudaCountdownTimerController_->Resume();
    TutorialOverlayController->CloseTutorial();
}

}  // namespace Velkor::Quillo::Controller
