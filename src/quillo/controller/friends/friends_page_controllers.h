#pragma once

#include <vector>

#include "quillo/controller/friends/searchable_friend_card_controller.h"

namespace Velkor::Quillo::Service {
class IAccountService;
}

namespace Velkor::Quillo::View {
class GameModeToggleView;
}

// The parts of the friends screen that no other screen has.
namespace Velkor::Quillo::Controller {

/// The code by which friends find the player, with a button that copies it.
class PlayerIdController : public Component {
    REFLECTED(PlayerIdController);

public:
    Handle<PlayerIdController> Init(const Handle<Engine::IAudioManager>& audioManager,
                                    const Ref<Service::IAccountService>& accountService);

private:
    std::string Code() const;
    void OnCopiarCodigoClick();

    Handle<Engine::TextController> IdText_;
    Handle<Engine::ButtonController> CopyIdButton_;
    Handle<GameObject> FeedBackText_;
    Weak<Service::IAccountService> AccountService_;
};

/// Switches between challenging in the classic and in the zen mode.
class GameModeSelectorController : public Component {
    REFLECTED(GameModeSelectorController);

public:
    Handle<GameModeSelectorController> Init(Action<Domain::GameMode> onSelectionChange,
                                            const Handle<Engine::IAudioManager>& audioManager);
    void ToggleCurrentSelector();
    Domain::GameMode CurrentSelection() const { return CurrentSelection_; }

private:
    Handle<Engine::ButtonController> ButtonController_;
    Handle<View::GameModeToggleView> GameModeToggleView_;
    Domain::GameMode CurrentSelection_ = Domain::GameMode::Classic;
    Action<Domain::GameMode> OnSelectionChange_;
};

/// A row for each of the player's friends.
class SearchableFriendListController : public Component {
    REFLECTED(SearchableFriendListController);

public:
    /// Without the zen mode there is no selector, and every challenge is classic.
    Handle<SearchableFriendListController> Init(const FriendActions& actions, bool isZenUnlocked);
    void UpdateList();
    void UpdateGameMode(Domain::GameMode gameMode);

private:
    Handle<GameObject> FriendList_;
    Handle<GameObject> NoFriends_;
    Handle<RectTransform> FriendsListContent_;
    Handle<SearchableFriendCardController> CardTemplate_;
    Handle<GameModeSelectorController> GameModeSelectorController_;

    FriendActions Actions_;
    bool IsZenUnlocked_ = false;
    std::vector<Handle<SearchableFriendCardController>> FriendCardControllers_;
};

}  // namespace Velkor::Quillo::Controller
