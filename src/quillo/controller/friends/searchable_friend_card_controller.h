#pragma once

#include <optional>

#include "quillo/controller/friends/friend_card_controller.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/service/service_types.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
}
namespace Velkor::Quillo::View {
class FriendCardView;
}

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;

/// What a screen does for the rows of players that it shows.
struct FriendActions {
    using Origin = Domain::TipoAmizadeAnalyticsIdentifier;
    /// Nothing when the screen has gone meanwhile.
    using AddResult = std::optional<ServiceResponse<>>;

    /// Supplies the services and managers.
    Handle<Tamsel::Engine::BaseScene> Screen;
    StartChallangeAction StartChallange;
    Action<Ref<Domain::IDisplayPlayer>, Origin> ShowProfile;
    Callback<Task<AddResult>(Ref<Domain::IDisplayPlayer>, Origin)> AddFriend;
};

/// A player's row, with buttons to see the profile, to add them as a friend and to challenge them
/// (templates/friends/player_row).
class SearchableFriendCardController : public Component {
    REFLECTED(SearchableFriendCardController);

public:
    struct Options {
        FriendActions::Origin TipoAmizade = FriendActions::Origin::Unknown;
        bool IsFriend = false;
        bool IsFacebookFriend = false;
        bool ShowGameMode = false;
        Domain::GameMode GameMode = Domain::GameMode::Classic;
    };

    Handle<SearchableFriendCardController> Init(const Ref<Domain::IDisplayPlayer>& displayPlayer,
                                                const FriendActions& actions, const Options& options);
    /// After a success it is for the screen to replace the row.
    Task<> AddFriend();
    void ChallangePlayer() { Actions_.StartChallange(DisplayPlayer_, GameMode_); }
    void UpdateGameMode(Domain::GameMode gameMode);

    const Ref<Domain::IDisplayPlayer>& DisplayPlayer() const { return DisplayPlayer_; }

private:
    Handle<View::FriendCardView> FriendCardView_;
    Handle<Engine::ButtonController> AddButton_;
    Handle<ContainerLoadingController> AddButtonLoadingController_;
    Handle<Engine::ButtonController> ProfileButton_;
    Handle<Engine::ButtonController> ChallengeButton_;
    Handle<PlayerProfileController> PlayerProfileController_;

    Ref<Domain::IDisplayPlayer> DisplayPlayer_;
    FriendActions Actions_;
    Domain::GameMode GameMode_ = Domain::GameMode::Classic;
    FriendActions::Origin TipoAmizade_ = FriendActions::Origin::Unknown;
};

/// Finds the account behind a displayed player, under the loading overlay, and hands it to `onFound`. An alert tells
/// of a failure, or that there is no such account.
Task<> LookUpPlayer(Ref<Tamsel::Engine::BaseScene> screen, Ref<Domain::IDisplayPlayer> displayPlayer,
                    Action<Ref<Domain::PlayerResumo>> onFound);

}  // namespace Velkor::Quillo::Controller
