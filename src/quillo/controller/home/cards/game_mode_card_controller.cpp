/*
 * Drives a carousel card whose tap depends on two flags, in focus and unlocked. InitGameMode,
 * InitLadder and InitMarathon each run the shared Init first and then fill in the view for their
 * kind. Init installs the tap action and the OnFocus and OnLoseFocus callbacks, which switch the
 * info button and the focus flag together before they tell the holder. While the carousel moves,
 * OnUpdateScrollItem turns the distance from the centre into the overlay's alpha and the padlock's
 * height.
 */
#include "quillo/controller/home/cards/game_mode_card_controller.h"

#include <cmath>

#include "base/field_table.h"
#include "engine/render/canvas_group.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/view/home/mode_card_views.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Engine::IAudioManager;
using Service::TextKey;
using Card = GameModeCardController;

FIELD_TABLE(GameModeCardController, (BaseCardController), ChallengerIcon_, Padlock_, WhiteOverlay_, GameModeCardView_,
            InfoButton_, NameTextController_, RemainingTime_, WhiteOverlayAlphaMultiplier_, LockedPositionMultiplier_);

namespace {

// An empty result means that the mode has no name text, and InitGameMode then leaves the label as
// it is. Ladder and marathon cards are set up elsewhere and do not ask for a key.
std::optional<TextKey> NameKey(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Classic:
            return TextKey::classic_game_mode_name_label;
        case GameMode::Zen:
            return TextKey::zen_game_mode_name_label;
        case GameMode::SecretWord:
            return TextKey::secret_word_card_title;
        case GameMode::Consensus:
            return TextKey::consensus_card_title;
        default:
            return std::nullopt;
    }
}

}  // namespace

void GameModeCardController::Init(bool isUnlocked, GameMode gameMode, int levelDesbloqueio,
                                  const Handle<IAudioManager>& audioManager, const Handlers& handlers,
                                  Action<> onFocus) {
    IsOnFocus = false;
    IsUnlocked = isUnlocked;
    // The handlers arrive by reference, so this and the callbacks below copy what they need and
    // can outlive the call.
    InfoButton_->Init([showInfo = handlers.ShowInfo, gameMode] { showInfo(gameMode); }, audioManager);
    SetupCard(audioManager, CardType::GameMode, Bind(this, [this, handlers] {
                  // Focus is tested before the lock: a locked card off the centre runs
                  // OnOutOfFocusClick, and OnLockedClick only once it is in focus. Both flags are
                  // read at the tap, so Unlock() changes the tap without a new set-up.
                  if (!IsOnFocus) return handlers.OnOutOfFocusClick();
                  if (IsUnlocked) return handlers.OnCardClick();
                  handlers.OnLockedClick();
              }));
    // The reactions keep the state of the set-up; only the click asks again.
    OnFocus = Bind(this, [this, isUnlocked, onFocus, setupLocked = handlers.SetupLocked, levelDesbloqueio] {
        ShowFocus();
        if (isUnlocked) return onFocus();
        setupLocked(levelDesbloqueio);
    });
    OnLoseFocus = Bind(this, [this, isUnlocked, onLostFocus = handlers.OnLostFocus] {
        HideFocus();
        onLostFocus(isUnlocked);
    });
    // Brings the button and the flag to the same starting state. It bypasses OnLoseFocus, so the
    // holder hears of no lost focus during set-up.
    HideFocus();
}

Handle<Card> GameModeCardController::InitGameMode(const Ref<PlayerLocal>& playerLocal, const Ref<Feature>& feature,
                                                  const Ref<UnlockableGameMode>& gameMode,
                                                  const Handle<IAudioManager>& audioManager, Handlers handlers) {
    const bool unlocked = feature->IsUnlocked(playerLocal);
    const GameMode mode = gameMode->GameMode;
    // Init takes a callback without arguments, so the mode is captured here to feed OnFocusMode.
    Init(unlocked, mode, gameMode->LevelDesbloqueio, audioManager, handlers,
         [onFocus = handlers.OnFocusMode, mode] { onFocus(mode); });
    GameModeCardView_->Setup(Engine::GameModeExtensions::ToViewState(mode), unlocked, /*ladderIcon=*/false);
    if (const auto key = NameKey(mode)) NameTextController_->SetTextKey(*key);
    return this;
}

Handle<Card> GameModeCardController::InitLadder(const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                const Ref<Ladder>& ladder, const Handle<IAudioManager>& audioManager,
                                                Handlers handlers) {
    // The level 0 is never used, since setupLocked runs only for a card that was set up locked.
    Init(/*isUnlocked=*/true, GameMode::Ladder, /*levelDesbloqueio=*/0, audioManager, handlers, handlers.OnFocus);
    // The ladder must have a StepAtual with a Challenger, as both are dereferenced here.
    ChallengerIcon_->Setup()->Init(ladder->StepAtual->Challenger->AvatarFull,
                                   Bind(imageFetcherService, &Service::IImageFetcherService::FetchLadderFull),
                                   /*minTimeInScreen=*/0, /*selfDestruct=*/true);
    GameModeCardView_->Setup(View::GameMode::Ladder, /*isUnlocked=*/true, /*ladderIcon=*/true);
    return this;
}

Handle<Card> GameModeCardController::InitMarathon(const Ref<Service::IMarathonService>& marathonService,
                                                  const Handle<IAudioManager>& audioManager, Handlers handlers) {
    Init(/*isUnlocked=*/true, GameMode::Marathon, /*levelDesbloqueio=*/0, audioManager, handlers, handlers.OnFocus);
    GameModeCardView_->Setup(View::GameMode::Marathon, IsUnlocked, /*ladderIcon=*/false);
    // Not awaited, so the card is returned without waiting for the summary and the time is filled
    // in later. The handlers can be moved because this is their last use.
    UpdateRemainingTime(marathonService, std::move(handlers));
    return this;
}

// The service and the handlers are taken by value so that they survive the suspension below, after
// the caller has returned.
Task<> GameModeCardController::UpdateRemainingTime(Ref<Service::IMarathonService> marathonService, Handlers handlers) {
    const auto response = co_await marathonService->UpdateMarathonResumoIfNeeded();
    // The card may have been destroyed during the wait, so this comes before any member is
    // touched. A failed response leaves the time display unchanged and starts no countdown, hence
    // no further fetch from here.
    if (IsDestroyed() || !response.Ok) co_return;
    const TimeSpan left = response.Data->TempoRestante();
    // Only a countdown that runs has a zero to reach, and at zero only the time is fetched again: setting the whole
    // card up once more would add a second set of listeners to it.
    Action<> atZero;
    if (left > TimeSpan()) {
        atZero = Bind(this, [this, marathonService, handlers] { UpdateRemainingTime(marathonService, handlers); });
    }
    RemainingTime_->Init(left, /*usesPrefix=*/true, std::move(atZero));
}

void GameModeCardController::ShowFocus() {
    GameModeCardView_->ShowInfoButton();
    // The tap action tests this flag, so it has to change along with the button.
    IsOnFocus = true;
}

void GameModeCardController::HideFocus() {
    GameModeCardView_->HideInfoButton();
    IsOnFocus = false;
}

void GameModeCardController::OnUpdateScrollItem() {
    const float distance = std::abs(CenterOffsetX);
    // With a multiplier of 2, an offset of -0.25 gives a distance of 0.25 and an alpha of 0.5; at
    // the centre the alpha is 0.
    float alpha = distance * static_cast<float>(WhiteOverlayAlphaMultiplier_);
    // The padlock's own visibility decides here, not IsUnlocked. Its x is kept and its height
    // follows the distance: 0.25 with a position multiplier of 40 puts it at 10, and at the centre
    // it rests at 0. The overlay stays at full alpha wherever the card is.
    if (Padlock_->IsActiveInHierarchy()) {
        Padlock_->SetAnchoredPosition({Padlock_->AnchoredPosition().x, distance * LockedPositionMultiplier_});
        alpha = 1;
    }
    WhiteOverlay_->SetAlpha(alpha);
}

// Clears the scroll callbacks, so that an event arriving late finds nothing to run and the
// handlers they captured are let go.
void GameModeCardController::OnDestroy() {
    OnFocus = nullptr;
    OnCentered = nullptr;
    OnLoseFocus = nullptr;
}

}  // namespace Velkor::Quillo::Controller
