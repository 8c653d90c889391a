#pragma once

#include <optional>

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"

namespace Velkor::Quillo::Domain {
class PartidaPlayer;
}
namespace Velkor::Quillo::Service {
class IImageFetcherService;
}
namespace Velkor::Quillo::View {
class MatchMakingPlayerCardView;
class MatchMakingView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class BottomLoadingController;
class GameModeSetupController;
class PlayerProfileController;
class SkinSetupController;
class StreakCardController;
class TierNameCardController;

/// One of the two players who are about to meet.
class MatchMakingPlayerCardController : public Component {
    REFLECTED(MatchMakingPlayerCardController);

public:
    Handle<MatchMakingPlayerCardController> Init(const Ref<Domain::PartidaPlayer>& partidaPlayer,
                                                 const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                 bool isLadder);

private:
    Handle<View::MatchMakingPlayerCardView> PlayerCardView_;
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<StreakCardController> StreakCardController_;
    Handle<TierNameCardController> TierNameCardController_;
};

/// Shows the two players face to face while the server prepares their round, and then opens it.
class MatchMakingScene : public NavigableBaseScene<MatchMakingSceneData> {
    REFLECTED(MatchMakingScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;

private:
    void ShowPlayers();
    void SetupSkins();
    Task<> UpdatePartida();
    Task<> StartRound();

    Handle<MatchMakingPlayerCardController> PlayerCardController_;
    Handle<MatchMakingPlayerCardController> OpponentCardController_;
    Handle<GameObject> RandomOpponentCard_;
    Handle<View::MatchMakingView> MatchMakingView_;
    Handle<BottomLoadingController> BottomLoadingController_;
    Handle<SkinSetupController> SkinSetupController_;
    Handle<GameModeSetupController> GameModeSetupController_;

    Ref<Domain::Partida> Partida_;
    /// Noted on arrival, since preparing the round concludes its set-up.
    bool RodadaCriadaPeloJogador_ = false;
    /// A round that the player starts opens straight after this screen, with no countdown to build it in.
    std::optional<Task<>> RoundPrepared_;
};

}  // namespace Velkor::Quillo::Controller
