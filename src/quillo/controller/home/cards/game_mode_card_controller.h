#pragma once

#include "quillo/controller/home/cards/base_card_controller.h"

namespace Velkor {
class CanvasGroup;
}

namespace Velkor::Quillo::Domain {
class Feature;
class Ladder;
class PlayerLocal;
class UnlockableGameMode;
enum class GameMode : int;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
class IMarathonService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class LazyImageController;
class SmallButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class GameModeCardView;
}

namespace Velkor::Quillo::Controller {

class RemainingTimeController;

/// A card of the carousel of game modes on the home's second layout: a mode, a ladder or the marathon. It acts only
/// when it sits in the centre; elsewhere a tap brings it there.
class GameModeCardController : public BaseCardController {
    REFLECTED(GameModeCardController);

public:
    /// What the holder does for the card. `OnFocus` takes the card's mode where the card has one.
    struct Handlers {
        Action<Domain::GameMode> ShowInfo;
        Action<> OnCardClick;
        Action<> OnOutOfFocusClick;
        Action<Domain::GameMode> OnFocusMode;
        Action<> OnFocus;
        Action<bool> OnLostFocus;
        Action<int> SetupLocked;
        Action<> OnLockedClick;
    };

    Handle<GameModeCardController> InitGameMode(const Ref<Domain::PlayerLocal>& playerLocal,
                                                const Ref<Domain::Feature>& feature,
                                                const Ref<Domain::UnlockableGameMode>& gameMode,
                                                const Handle<Engine::IAudioManager>& audioManager, Handlers handlers);
    Handle<GameModeCardController> InitLadder(const Ref<Service::IImageFetcherService>& imageFetcherService,
                                              const Ref<Domain::Ladder>& ladder,
                                              const Handle<Engine::IAudioManager>& audioManager, Handlers handlers);
    Handle<GameModeCardController> InitMarathon(const Ref<Service::IMarathonService>& marathonService,
                                                const Handle<Engine::IAudioManager>& audioManager, Handlers handlers);
    /// What the three above share. `onFocus` runs when the card takes the focus unlocked.
    void Init(bool isUnlocked, Domain::GameMode gameMode, int levelDesbloqueio,
              const Handle<Engine::IAudioManager>& audioManager, const Handlers& handlers, Action<> onFocus);

    void ShowFocus();
    void HideFocus();
    void Unlock() { IsUnlocked = true; }
    /// Fetches the marathon's summary and counts its time down; at zero it fetches again.
    Task<> UpdateRemainingTime(Ref<Service::IMarathonService> marathonService, Handlers handlers);
    void OnUpdateScrollItem() override;

    bool IsUnlocked = false;
    bool IsOnFocus = false;

private:
    void OnDestroy() override;

    Handle<Engine::LazyImageController> ChallengerIcon_;
    Handle<RectTransform> Padlock_;
    Handle<CanvasGroup> WhiteOverlay_;
    Handle<View::GameModeCardView> GameModeCardView_;
    Handle<Engine::SmallButtonController> InfoButton_;
    Handle<Engine::TextController> NameTextController_;
    Handle<RemainingTimeController> RemainingTime_;
    int WhiteOverlayAlphaMultiplier_ = 1;
    float LockedPositionMultiplier_ = 1;
};

}  // namespace Velkor::Quillo::Controller
