#pragma once

#include <string>
#include <vector>

#include "quillo/controller/friends/searchable_friend_card_controller.h"

namespace Velkor {
class TextField;
}
namespace Velkor::Quillo::Domain {
class Friend;
}

namespace Velkor::Quillo::Controller {

/// The field in which a name or a player's code is typed (templates/friends/search_area).
class SearchAreaController : public Component {
    REFLECTED(SearchAreaController);

public:
    /// `searchStart` runs whenever the field is selected, and `onSearch` hears each change of its text.
    Handle<SearchAreaController> Init(Action<> searchStart, Action<std::string> onSearch);
    void Clear();

private:
    Handle<TextField> SearchInputField_;
};

/// Finds players, among the friends and on the server, once the typing has paused (templates/friends/search_results).
class FriendSearchController : public Component {
    REFLECTED(FriendSearchController);

public:
    /// The rows challenge in `gameMode`. `searchEnd` is the close button's action.
    Handle<FriendSearchController> Init(const FriendActions& actions, Domain::GameMode gameMode, Action<> searchEnd);
    void Show();
    void Hide();
    /// Fewer than three characters are ignored.
    void TryDoSearch(const std::string& text);
    /// Moves the player's row to the friends.
    void OnFriendAdded(const Ref<Domain::Friend>& newFriend);

private:
    using Rows = std::vector<Handle<SearchableFriendCardController>>;

    void Tick();
    Task<> DoSearch();
    void DoLocalSearch(const std::string& query);
    Task<ServiceResponse<>> DoDatabaseSearch(std::string query);
    void AddRow(const Ref<Domain::IDisplayPlayer>& player, SearchableFriendCardController::Options options);
    void HideResults();
    void UpdateListStates();

    Handle<Engine::ButtonController> CloseSearchButton_;
    Handle<GameObject> PlayerNotFoundMessage_;
    Handle<RectTransform> FriendsSearchListContent_;
    Handle<RectTransform> AllSearchListContent_;
    Handle<SearchableFriendCardController> CardTemplate_;
    Handle<ContainerLoadingController> ContainerLoadingController_;

    FriendActions Actions_;
    Domain::GameMode GameMode_ = Domain::GameMode::Classic;
    Rows FriendsSearchList_;
    Rows GlobalSearchList_;
    ScheduledCall SearchTick_;
    /// The query as the previous tick saw it.
    std::string UltimaPesquisa_;
    /// The latest query.
    std::string ProximaPesquisa_;
    bool Procurando_ = false;
    /// The latest query has been searched for.
    bool Procurou_ = false;
};

}  // namespace Velkor::Quillo::Controller
