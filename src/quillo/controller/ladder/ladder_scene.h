#pragma once

#include <vector>

#include "quillo/controller/ladder/ladder_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/timer/cooldown_button_controller.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class Premiacao;
class PremiacaoRecebida;
class Step;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class ILadderRetryRewardedService;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class LadderSceneView;
}

namespace Velkor::Quillo::Controller {

class ChallengerIconSelectorController;
class ChallengerInfoController;
class ChallengerProgressionController;
class ContainerLoadingController;

/// Starts the ladder's current round. A ladder that has been climbed has none, and no button.
class LadderActionButtonController : public CooldownButtonController {
    REFLECTED(LadderActionButtonController);

public:
    void Init(const Handle<Engine::IAudioManager>& audioManager, const Domain::Ladder& ladder, Action<> onClickAction);
};

/// A ladder with its challengers and the way into its next round. After a win it hands out the prize and moves on.
class LadderScene : public QuilloBaseScene<LadderSceneData> {
    REFLECTED(LadderScene);

public:
    Task<> Load() override;
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    Task<> DidPause() override;
    Task<> DidResume() override;
    Task<> OnOverlayExit() override;
    Task<> WillDisappear() override;
    void OnBackClick() override;

private:
    Task<> LoadLadder();
    void ShowHeader();
    void AddStep(int index);
    void ShowChallengerInfo(const Ref<Domain::Step>& step, Action<> onComplete = nullptr);
    void ShowChallengerInfo(int index);
    void OnClickLadderInfo(bool isFirstTime);
    void OpenLadderPrizeModal(const Ref<Domain::Premiacao>& premiacao, bool showMysteryCollectibles, bool goldenChest);

    // What follows a win.
    bool WonLastMatch() const;
    Ref<Domain::PremiacaoRecebida> RoundPrizeOnTheWallet() const;
    bool ReachedTheTop() const;
    void ShowPrize();
    void StartAnimations();
    void AnimateNextChallengerProgressionController();

    // Starting a round.
    void TryOpenLadder();
    Task<> OpenLadder(Ref<Domain::Despesa> despesa);
    bool CanShowRetryAd() const;
    void OpenLadderRewardedAd();
    void AfterRewardedCallback(bool didWatch);
    Ref<Domain::Despesa> PayAttempt() const;
    void UpdateCurrency();
    void OpenShop();

    Handle<GameObject> LadderContent_;
    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<Engine::TextController> DescriptionText_;
    Handle<RemainingTimeController> RemainingTime_;
    Handle<Engine::ButtonController> InfoModalButton_;
    Handle<ChallengerIconSelectorController> ChallengerIconSelectorController_;
    Handle<Transform> ChallengerInfoControllerHolder_;
    Handle<ChallengerInfoController> CardTemplate_;
    Handle<Transform> ChallengerProgressionControllerHolder_;
    Handle<ChallengerProgressionController> TrackTemplate_;
    Handle<View::LadderSceneView> LadderSceneView_;
    Handle<LadderActionButtonController> LadderActionButtonController_;

    Ref<Domain::Ladder> Ladder_;
    std::vector<Handle<ChallengerProgressionController>> ChallengerProgressionControllerList_;
    bool AnimateNextLevel_ = false;
    /// The first page to be shown is simply there; later ones slide in.
    bool Snap_ = true;
    int ProgressionControllerStartAnimationIndex_ = 0;
    int ProgressionControllerNextAnimationIndex_ = 0;
    bool CancelLoad_ = false;
    Ref<Service::ILadderRetryRewardedService> LadderRetryRewardedService_;
    /// The ad that pays for a retry is on offer, and has not been opened.
    bool SkippedAd_ = false;
};

}  // namespace Velkor::Quillo::Controller
