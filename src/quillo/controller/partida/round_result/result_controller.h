#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class Partida;
class PlayerPublico;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ResultView;
}

namespace Velkor::Quillo::Controller {

class PlayerProfileController;
class RareNumberedTagController;

/// The scoreboard of a round: both players, their points and rare answers, and who won.
class ResultController : public Component {
    REFLECTED(ResultController);

public:
    Handle<ResultController> Init(const Ref<Domain::Partida>& partida,
                                  const Handle<Engine::IAudioManager>& audioManager,
                                  const Ref<Service::IImageFetcherService>& imageFetcherService,
                                  Action<> openProfileModalAction, bool onboarding);
    void Show(Action<> onComplete);
    void AddToPlayerScore(const AnyObject& fromTarget, float score, Action<> onComplete);
    void AddToOpponentScore(const AnyObject& fromTarget, float score);
    /// `onComplete` waits for the opponent's tag too.
    void ShowPlayerRare(int amount, Action<> onComplete);
    void ShowOpponentRare(int amount);
    /// False, at once, for a round that is not over.
    Task<bool> ShowWinLose(Ref<Domain::Partida> partida);

private:
    void OnRareCounted();

    Handle<View::ResultView> ResultView_;
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<PlayerProfileController> OpponentProfileController_;
    Handle<Engine::TextController> StatusText_;
    Handle<Engine::TextController> LetterText_;
    Handle<Engine::ButtonController> OpponentInfoButton_;
    Handle<RareNumberedTagController> PlayerRareNumberedTagController_;
    Handle<RareNumberedTagController> OpponentRareNumberedTagController_;

    Action<> OnRareAnimComplete_;
    int RareAnimAmount_ = 0;
};

/// The panel that leads to the opponent's profile, or to a report of them.
class ProfileInfoModalController : public Component {
    REFLECTED(ProfileInfoModalController);

public:
    /// Without an opponent, or in the first game, the panel stays empty.
    Handle<ProfileInfoModalController> Init(const Ref<Domain::PlayerPublico>& oponente, Action<> openProfileScene,
                                            Action<> openReportScene, const Handle<Engine::IAudioManager>& audioManager,
                                            const Ref<Service::IImageFetcherService>& imageFetcherService,
                                            bool onboarding);
    void Show() { SetActive(true); }
    void Close() { SetActive(false); }
    bool IsOpen() const { return IsActiveSelf(); }

private:
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<Engine::TextController> PlayerName_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::ButtonController> ReportFriendButton_;
    Handle<Engine::ButtonController> ProfilleButton_;
};

}  // namespace Velkor::Quillo::Controller
