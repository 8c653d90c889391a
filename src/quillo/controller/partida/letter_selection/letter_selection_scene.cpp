/*
 * Runs the draw of a round's letter, from the wheel to the start of matchmaking. Each draw of the
 * wheel ends in `FinishLetterSelection`, which moves the tutorials on, refreshes the price of a
 * respin and starts the countdown. `Respin` then sends the player back to the wheel, while a
 * countdown that runs out goes through `EndAnimation` to `StartGame`. The tutorials and this
 * screen share one cost object, so a respin made free there is free here too.
 */
#include "quillo/controller/partida/letter_selection/letter_selection_scene.h"

#include <utility>

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/letter_selection/letter_selection_tutorial_controllers.h"
#include "quillo/controller/partida/letter_selection/roullete_controller.h"
#include "quillo/controller/timer/timer_controller.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "quillo/view/letter_selection/letter_selection_views.h"

namespace Velkor::Quillo::Controller {

using Engine::SoundEffects;

FIELD_TABLE(LetterSelectionScene, (RoundCreationScene), CanvasSortingAdd_, RespinButton_, Roullete_,
            LetterSelectionView_, TimerController_, OnboardingTutorialController_, TriggerTutorialController_);

Task<> LetterSelectionScene::DidLoad() {
    co_await RoundCreationScene::DidLoad();
    BeginCreation(SceneData()->Partida, Service::TextKey::draw_letter_header_title);
    // This refers to the configuration's cost and is no private copy, which is how a tutorial's
    // `MakeFree` reaches `Respin`.
    RespinCost_ = PowerUpConfig_->GirarRoleta->Custo;
    Roullete_->Setup(RodadaSetup_, AudioManager_, Bind(this, &LetterSelectionScene::FinishLetterSelection));
    RespinButton_->Init(Bind(this, &LetterSelectionScene::Respin), RespinCost_->Valor(), AudioManager_);
    TimerController_->Setup(CountdownTimerController::CountToThree, AudioManager_,
                            GetManager<Tamsel::Plugins::IVibrationsManager>(),
                            Bind(this, &LetterSelectionScene::EndAnimation));
    InitTutorials();
    LetterSelectionView_->Setup();
}

void LetterSelectionScene::InitTutorials() {
    const auto tutorials = GetService<Service::ITutorialService>();
    const auto backManager = GetManager<Tamsel::Engine::BackManager>();
    // Both tutorials are drawn at the same order, raised above this canvas by the configured
    // amount.
    const int order = GetCanvas()->SortingOrder() + CanvasSortingAdd_;
    OnboardingTutorialController_->Init(tutorials, order, PowerUpConfig_, AudioManager_, backManager);
    TriggerTutorialController_->Init(tutorials, order, PowerUpConfig_, AudioManager_, backManager);
}

Task<> LetterSelectionScene::DidAppear() {
    co_await RoundCreationScene::DidAppear();
    AudioManager_->PlaySound(SoundEffects::RoletaEntrada);
}

Task<> LetterSelectionScene::DidPause() {
    TimerController_->DidPause();
    return RoundCreationScene::DidPause();
}

Task<> LetterSelectionScene::DidResume() {
    TimerController_->DidResume();
    return RoundCreationScene::DidResume();
}

Task<> LetterSelectionScene::WillDisappear() {
    // The cost is the configuration's own, so a free mark must not outlive this screen.
    if (PlayingOnBoardingTutorial_ || PlayingTriggerTutorial_) TriggerTutorialController_->ResetPowerUpsCusto();
    return RoundCreationScene::WillDisappear();
}

void LetterSelectionScene::FinishLetterSelection() {
    AudioManager_->PlaySound(SoundEffects::RevelacaoLetra);
    LetterSelectionView_->ShowButtons();
    // Reading the flag also clears it, so a respin is reported once, when its new letter is known.
    // The report comes before `AdvanceTutorials`, which may reset the cost, and so carries the
    // price the respin was made at.
    if (std::exchange(PressedRespin_, false)) {
        Analytics()->powerup_respin(Partida_, UltimaLetra_, RespinCost_, SceneId::LetterSelection);
    }
    AdvanceTutorials();
    // The tutorials may just have changed the cost, and the button does not learn of it unless
    // told again.
    RespinButton_->SetCost(RespinCost_->Valor());
    if (!StallCountdown) StartCoundown();
}

void LetterSelectionScene::AdvanceTutorials() {
    // Onboarding goes first, and while it shows, `IsFirstSpin_` is left untouched. The trigger
    // tutorial gets a single chance, on the first draw without onboarding. If it showed, the next
    // draw reaches the last branch, where the respin costs its normal price again.
    if (OnboardingTutorialController_->Show()) {
        PlayingOnBoardingTutorial_ = true;
    } else if (std::exchange(IsFirstSpin_, false)) {
        PlayingTriggerTutorial_ = TriggerTutorialController_->Show();
    } else if (PlayingTriggerTutorial_) {
        TriggerTutorialController_->ResetPowerUpsCusto();
    }
}

// Also called by the trigger tutorial, which held the countdown back and starts it once the player
// declines the respin.
void LetterSelectionScene::StartCoundown() {
    Analytics()->letter_shuffle(RodadaSetup_->Letra, QuantidadeRespin_);
    TimerController_->StartCountDown();
}

void LetterSelectionScene::Respin() {
    // A free respin skips the spending altogether. If the payment fails, nothing has been changed
    // yet, and the current letter and countdown stand.
    if (!RodadaSetup_->NextRespinFree && FazerDespesa(RespinCost_)->NaoRealizada()) return;
    // Saved before the next draw overwrites it, for the report in `FinishLetterSelection`.
    UltimaLetra_ = RodadaSetup_->Letra;
    Partida_->UsouPowerUp(Domain::PowerupType::GirarRoleta);
    PressedRespin_ = true;
    ++QuantidadeRespin_;
    Roullete_->ResetInteraction();
    LetterSelectionView_->HideButtons();
    TimerController_->ResetCountdown();
}

// The expense is returned even when it failed, so the caller has to check `NaoRealizada` before
// going on.
Ref<Domain::Despesa> LetterSelectionScene::FazerDespesa(const Ref<Domain::Custo>& custo) {
    const Ref<Domain::Despesa> despesa = Spend(custo);
    if (despesa->NaoRealizada()) {
        RespinButton_->ShakeButton();
        HeaderController()->NotEnoughCoins();
    }
    return despesa;
}

Task<> LetterSelectionScene::EndAnimation() {
    constexpr float LingerSeconds = 0.5f;
    LetterSelectionView_->HideButtons();
    co_await WaitSeconds(LingerSeconds);
    // A respin may still arrive during the wait. If it comes 0.3 seconds in, this check at 0.5
    // seconds gives up the exit, and the new draw starts a countdown of its own.
    if (PressedRespin_) co_return;
    AudioManager_->PlaySound(SoundEffects::SaidaRoleta);
    LetterSelectionView_->EndScene(Bind(this, &LetterSelectionScene::StartGame));
}

void LetterSelectionScene::StartGame() {
    // No round can start without a letter.
    if (RodadaSetup_->Letra.empty()) return;
    Analytics()->letterwheel_complete(Partida_);
    Replace(New<MatchMakingSceneData>(Partida_));
}

}  // namespace Velkor::Quillo::Controller
