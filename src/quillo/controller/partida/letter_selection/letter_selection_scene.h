#pragma once

#include <string>

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/partida/round_creation_scene.h"

namespace Velkor::Quillo::Engine {
class MainButtonController;
}
namespace Velkor::Quillo::View {
class LetterSelectionView;
}

namespace Velkor::Quillo::Controller {

class LetterSelectionOnboardingTutorialController;
class LetterSelectionTriggerTutorialController;
class RoulleteController;
class TimerController;

/// The player spins for the round's letter, and has three seconds to pay for another spin.
class LetterSelectionScene : public Tamsel::Engine::WithSceneData<LetterSelectionSceneData, RoundCreationScene> {
    REFLECTED(LetterSelectionScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;
    Task<> DidPause() override;
    Task<> DidResume() override;
    Task<> WillDisappear() override;

    void StartCoundown();

    /// A draw does not start the countdown while a tutorial has this set.
    bool StallCountdown = false;

private:
    void InitTutorials();
    void FinishLetterSelection();
    void AdvanceTutorials();
    void Respin();
    Ref<Domain::Despesa> FazerDespesa(const Ref<Domain::Custo>& custo);
    Task<> EndAnimation();
    void StartGame();

    /// How far above the screen its tutorials are drawn.
    int CanvasSortingAdd_ = 0;
    Handle<Engine::MainButtonController> RespinButton_;
    Handle<RoulleteController> Roullete_;
    Handle<View::LetterSelectionView> LetterSelectionView_;
    Handle<TimerController> TimerController_;
    Handle<LetterSelectionOnboardingTutorialController> OnboardingTutorialController_;
    Handle<LetterSelectionTriggerTutorialController> TriggerTutorialController_;

    Ref<Domain::Custo> RespinCost_;
    bool IsFirstSpin_ = true;
    bool PlayingTriggerTutorial_ = false;
    bool PlayingOnBoardingTutorial_ = false;
    /// The letter before the last respin.
    std::string UltimaLetra_;
    bool PressedRespin_ = false;
    int QuantidadeRespin_ = 0;
};

}  // namespace Velkor::Quillo::Controller
