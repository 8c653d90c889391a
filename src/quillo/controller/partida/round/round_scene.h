#pragma once

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/timer/countdown_timer_controller.h"

namespace Velkor::Quillo::Domain {
class Custo;
class Despesa;
class PowerUpConfig;
class RodadaJogavel;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class DudaButtonView;
class LeftElementsView;
class RoundView;
class SkinTimerView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class CategoriesHolderController;
class GameModeSetupController;
class HeaderItemController;
class OverlayTimeShowOpponentController;
class PlayerProfileController;
class RoundOnboardingTutorialController;
class RoundTriggerTutorialController;
class SkinSetupController;

/// A classic, zen or ladder round: a word for each category, against the clock. The clock starts when the keyboard
/// first opens. It always counts down from a full minute, so the second player cannot tell when the time will be up.
class RoundScene : public NavigableBaseScene<RoundSceneData>, public ICountdownListener {
    REFLECTED(RoundScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;
    Task<> DidPause() override;
    Task<> DidResume() override;
    Task<> WillDisappear() override;
    void OnBackClick() override;

    void OnTimePassed(TimeSpan elapsed, bool secondPassed, TimeSpan remaining) override;
    void OnTimerStopped() override;

    /// Keeps the rows and the slider clear of that much of the safe area's bottom.
    void LayOutAbove(float keyboardHeight);

    /// The row that is selected when the round starts.
    int StartingCategoryIndex = 0;

private:
    bool IsZen() const;
    void SetupHeading();
    void SetupCategories();
    void SetupEnding();
    void SetupTutorials();

    void OnShowKeyboard(bool open, float keyboardPercent);
    void StartRound();
    void PlayRoundMusic();
    void OfferHintTutorial();
    void UpdateTimeText(TimeSpan remaining);

    Ref<Domain::Despesa> FazerDespesa(const Ref<Domain::Custo>& custo);
    bool TryFazerDespesa(const Ref<Domain::Custo>& custo);
    void ShowCoins(bool firstTime);
    void RefreshPowerUpCosts();

    void PlayerDuda();
    void TerminarRodada(bool playerStopped);
    void SendDuda(bool playerStopped);
    void ShowOpponentTime();
    void DudaKeyboard();
    void ShowResultsScene(const Ref<Domain::Partida>& partidaAtualizada);
    void ReturnHomeFallback();

    Handle<Engine::TextController> TempoText_;
    Handle<Engine::TextController> LetterText_;
    /// Stands in for the keyboard when the scene is looked at by itself.
    Handle<GameObject> DebugKeyboard_;
    Handle<CategoriesHolderController> CategoriesHolder_;
    Handle<RectTransform> AvailableArea_;
    Handle<View::DudaButtonView> DudaButton_;
    Handle<Engine::TextController> DudaButtonText_;
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<View::LeftElementsView> PlayerProfileView_;
    Handle<View::LeftElementsView> BottomLeftView_;
    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<OverlayTimeShowOpponentController> OverlayTimeShowOpponentController_;
    Handle<View::RoundView> RoundView_;
    Handle<SkinSetupController> SkinSetupController_;
    Handle<View::SkinTimerView> OpponentSkinTimerView_;
    Handle<HeaderItemController> CoinsHeaderItemController_;
    Handle<RoundOnboardingTutorialController> OnboardingTutorialController_;
    Handle<RoundTriggerTutorialController> TriggerTutorialController_;
    Handle<GameModeSetupController> GameModeSetupController_;

    Ref<Domain::Partida> Partida_;
    Ref<Domain::RodadaJogavel> RodadaAtual_;
    Ref<Domain::PowerUpConfig> PowerupConfig_;
    Ref<PartidaUpdateHandler> PartidaUpdate_;
    Handle<Engine::IAudioManager> AudioManager_;
    /// As the clock shows it.
    TimeSpan TempoRestante_;
    ScheduledCall CheckKeyboardLoop_;
    bool Started_ = false;
    bool Stopped_ = false;
    bool PlayingTriggerTutorial_ = false;
};

}  // namespace Velkor::Quillo::Controller
