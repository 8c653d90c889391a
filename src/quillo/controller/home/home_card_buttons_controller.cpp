/*
 * Dresses the buttons below the centred card and swaps them for a lock text when its mode is
 * closed. The setups for single modes bind their action and lead into two shared layouts, one with
 * two buttons and one with only the primary. Init has to run first, because the mode setups read
 * their actions and the audio manager from it. Every setup pauses the remaining-time timer, and
 * OnDragStart hides what the last setup showed.
 */
#include "quillo/controller/home/home_card_buttons_controller.h"

#include "base/field_table.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/home/mode_card_views.h"

namespace Velkor::Quillo::Controller {

using Domain::GameMode;
using Engine::MainButtonController;
using Service::TextKey;
using Row = HomeCardButtonsController;

FIELD_TABLE(HomeCardButtonsController, (Component), PrimaryButton_, SecondaryButton_, RemainingTimeController_,
            LockText_, ButtonsView_);

Handle<Row> HomeCardButtonsController::Init(const Handle<Engine::IAudioManager>& audioManager, Actions actions) {
    AudioManager_ = audioManager;
    Actions_ = std::move(actions);
    return this;
}

void HomeCardButtonsController::SetupMultiplayerMode(GameMode gameMode) {
    // The lambdas hold copies of the actions together with the mode, so Classic's primary button
    // runs AbrirPartidaAleatoria with Classic.
    SetupMultiplayerGameMode([open = Actions_.AbrirPartidaAleatoria, gameMode] { open(gameMode); },
                             [open = Actions_.AbrirEscolhaDeOponente, gameMode] { open(gameMode); });
}

void HomeCardButtonsController::SetupClassicGamemodeButtons() {
    SetupMultiplayerMode(GameMode::Classic);
}

void HomeCardButtonsController::SetupZenGamemodeButtons() {
    SetupMultiplayerMode(GameMode::Zen);
}

void HomeCardButtonsController::SetupSecretWordButtons() {
    SetupFreeSinglePlayerGameMode(Actions_.AbrirPartidaSecretWord);
}

void HomeCardButtonsController::SetupConsensusButtons() {
    SetupFreeSinglePlayerGameMode(Actions_.AbrirPartidaConsensus);
}

void HomeCardButtonsController::SetupMarathonButtons() {
    SetupFreeSinglePlayerGameMode(Actions_.AbrirLobbyMarathon);
}

void HomeCardButtonsController::SetupLadderButtons(const Ref<Domain::Ladder>& ladder) {
    // Runs at every setup, so a ladder that returns to the centre is reported again and the
    // receiver gets repeats.
    Actions_.ViuCardDaLadder(ladder);
    SetupFreeSinglePlayerGameMode([open = Actions_.AbrirLobbyLadder, ladder] { open(ladder); });
}

void HomeCardButtonsController::SetupMultiplayerGameMode(Action<> primaryAction, Action<> secondAction) {
    RemainingTimeController_->PauseTimer();
    PrimaryButton_->SetStyle(MainButtonController::ButtonName::HomePrimaryIconRandom);
    SecondaryButton_->SetStyle(MainButtonController::ButtonName::HomeSecondaryIconMultiplayer);
    PrimaryButton_->SetTextKey(TextKey::home_card_random_label);
    SecondaryButton_->SetTextKey(TextKey::home_card_friends_label);
    ButtonsView_->ShowButtons(/*showTertiary=*/true);
    PrimaryButton_->Init(std::move(primaryAction), AudioManager_);
    SecondaryButton_->Init(std::move(secondAction), AudioManager_);
}

void HomeCardButtonsController::SetupFreeSinglePlayerGameMode(Action<> action) {
    RemainingTimeController_->PauseTimer();
    // SecondaryButton_ is not touched and keeps the look and action of the last two-button setup,
    // which is why SetupMultiplayerGameMode sets everything on it again.
    PrimaryButton_->SetTextKey(TextKey::home_card_match_label);
    PrimaryButton_->SetStyle(MainButtonController::ButtonName::HomePrimaryIconPlay);
    ButtonsView_->ShowButtons(/*showTertiary=*/false);
    PrimaryButton_->Init(std::move(action), AudioManager_);
}

void HomeCardButtonsController::SetupLocked(int levelDesbloqueio) {
    RemainingTimeController_->PauseTimer();
    // The level only fills the text, so 12 is passed on as the list {12}; no button is given a new
    // action here.
    LockText_->SetVariables({levelDesbloqueio});
    ButtonsView_->ShowLockedText();
}

void HomeCardButtonsController::LockedTextAttention() {
    ButtonsView_->LockedTextAttention();
}

void HomeCardButtonsController::OnDragStart(bool isUnlocked) {
    // The flag must match the last setup: true hides the buttons, false the text that SetupLocked
    // showed.
    if (isUnlocked) return ButtonsView_->HideButtons();
    ButtonsView_->HideLockedText();
}

}  // namespace Velkor::Quillo::Controller
