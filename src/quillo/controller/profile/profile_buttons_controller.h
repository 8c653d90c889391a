#pragma once

#include "engine/scene/component.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/engine/general/button_controller.h"

namespace Velkor::Quillo::Controller {

/// The button at the end of another player's profile: follow, unfollow or unblock. Once pressed it stays disabled
/// until it is set up again.
class ProfileButtonsController : public Component {
    REFLECTED(ProfileButtonsController);

public:
    void SetupPlayerProfile() { EndPageButtonHolder_->SetActive(false); }
    void SetupOpponent(Domain::FollowStatus status, Action<> addFriendClicked, Action<> removeFriendClicked,
                       Action<> unblockPlayerClicked, const Handle<Engine::IAudioManager>& audioManager);

private:
    void OnClickAddFriend();
    void OnClickRemoveFriend();
    void OnClickUnblockFriend();

    Handle<Engine::ButtonController> AddFriendButton_;
    Handle<Engine::MainButtonController> EndPageButton_;
    Handle<GameObject> EndPageButtonHolder_;

    Action<> AddFriendCallback_;
    Action<> RemoveFriendCallback_;
    Action<> UnblockFriendCallback_;
};

}  // namespace Velkor::Quillo::Controller
