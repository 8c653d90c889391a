#include "quillo/controller/profile/profile_buttons_controller.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

using Domain::FollowStatus;
using Service::TextKey;
using Style = Engine::MainButtonController::ButtonName;

namespace {

void BindOnce(const Handle<Engine::ButtonController>& button, Action<> action,
              const Handle<Engine::IAudioManager>& audioManager) {
    const Action<> onClick = [button, action] {
        button->SetInteractable(false);
        action();
    };
    button->Init(onClick, audioManager);
    button->SetInteractable(true);
}

}  // namespace

FIELD_TABLE(ProfileButtonsController, (Component), AddFriendButton_, EndPageButton_, EndPageButtonHolder_);

void ProfileButtonsController::SetupOpponent(FollowStatus status, Action<> addFriendClicked,
                                             Action<> removeFriendClicked, Action<> unblockPlayerClicked,
                                             const Handle<Engine::IAudioManager>& audioManager) {
    AddFriendButton_->SetActive(status == FollowStatus::None);
    EndPageButton_->SetActive(status != FollowStatus::None);
    if (status == FollowStatus::None) return BindOnce(AddFriendButton_, std::move(addFriendClicked), audioManager);

    const bool blocked = status == FollowStatus::Blocked;
    EndPageButton_->SetStyle(blocked ? Style::SecondaryIconUnblock : Style::SecondaryIconRemoveFriend);
    EndPageButton_->SetTextKey(blocked ? TextKey::profile_button_unblock_friend
                                       : TextKey::profile_button_remove_friend);
    BindOnce(EndPageButton_, blocked ? unblockPlayerClicked : removeFriendClicked, audioManager);
}

}  // namespace Velkor::Quillo::Controller
