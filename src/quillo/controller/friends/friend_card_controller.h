/*
 * Declares the cards that show a player to challenge, and the list that makes one such card per
 * friend. A FriendCardController gets a ready action without arguments, while a
 * PlayerCardController gets an action that takes the player and binds its own opponent to it. The
 * list must be given its services through Init before UpdateList is called from outside.
 */
#pragma once

#include <vector>

#include "quillo/controller/home/cards/base_card_controller.h"
#include "quillo/domain/gameplay/game_mode.h"

namespace Velkor::Quillo::Domain {
// Forward declarations are enough, because these types appear only inside Ref, Weak and Handle.
// The game mode's header is included, since a field below needs one of its values.
class IDisplayPlayer;
class PlayerResumo;
}  // namespace Velkor::Quillo::Domain
namespace Velkor::Quillo::Engine {
class ProfilePictureController;
class TextController;
}  // namespace Velkor::Quillo::Engine
namespace Velkor::Quillo::Service {
class IFriendsService;
class IImageFetcherService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Controller {

class GameModeSetupController;
class PlayerProfileController;

using StartChallangeAction = Action<Ref<Domain::IDisplayPlayer>, Domain::GameMode>;

/// A friend or a suggested rival, whom a tap challenges (templates/friends/friend_card).
class FriendCardController : public BaseCardController {
    REFLECTED(FriendCardController);

public:
    // The action must already know its player. The index is the card's place in the list and
    // steers its entry.
    Handle<FriendCardController> Init(const Ref<Domain::IDisplayPlayer>& displayPlayer, Action<> startChallange,
                                      Domain::GameMode gameMode,
                                      const Ref<Service::IImageFetcherService>& imageFetcherService,
                                      const Handle<Engine::IAudioManager>& audioManager, int index);

private:
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<GameModeSetupController> GameModeController_;
};

/// The same for a list of the server's players, which hands the one that was tapped to its action
/// (templates/friends/player_card).
class PlayerCardController : public BaseCardController {
    REFLECTED(PlayerCardController);

public:
    /// Without an opponent the card stays as it is.
    Handle<PlayerCardController> Init(const Ref<Domain::PlayerResumo>& oponente,
                                      Action<Ref<Domain::PlayerResumo>> desafiarPlayer,
                                      const Handle<Engine::IAudioManager>& audioManager,
                                      const Ref<Service::IImageFetcherService>& imageFetcherService,
                                      Domain::GameMode gameMode, int index);

private:
    // This card fills the picture and the name itself, where FriendCardController leaves both to a
    // PlayerProfileController.
    Handle<Engine::ProfilePictureController> ProfilePicture_;
    Handle<Engine::TextController> ProfileNameText_;
    Handle<GameModeSetupController> GameModeController_;
};

/// A card for each of the player's friends.
class FriendListController : public Component {
    REFLECTED(FriendListController);

public:
    void Init(StartChallangeAction startChallange, Domain::GameMode gameMode,
              const Ref<Service::IImageFetcherService>& imageFetcherService,
              const Handle<Engine::IAudioManager>& audioManager, const Ref<Service::IFriendsService>& friendsService);
    // Throws away all the cards and makes them anew from the friends service, so call it after the
    // friends have changed.
    void UpdateList();

private:
    Handle<RectTransform> FriendsListContent_;
    // Copied for each friend; the template itself is never filled.
    Handle<FriendCardController> CardTemplate_;

    StartChallangeAction StartChallange_;
    Domain::GameMode GameMode_ = Domain::GameMode::Classic;
    // Weak, so the list does not keep the services alive. The image fetcher is locked anew for
    // each card.
    Weak<Service::IImageFetcherService> ImageFetcherService_;
    Weak<Service::IFriendsService> FriendsService_;
    Handle<Engine::IAudioManager> AudioManager_;
    // The cards now on screen, in the order of the friends; UpdateList needs them to clear the
    // list.
    std::vector<Handle<FriendCardController>> FriendCardControllers_;
};

}  // namespace Velkor::Quillo::Controller
