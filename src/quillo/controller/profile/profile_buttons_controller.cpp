/*
 * Shows one of two buttons according to the follow status and sends its press to an action
 * supplied by the screen. SetupOpponent stores the three actions and then wires the button in use;
 * EndPageButton_ serves both removing and unblocking. The click handlers disable that button and
 * run the stored action, so the cycle closes when SetupOpponent is called again.
 */
#include "quillo/controller/profile/profile_buttons_controller.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

using Domain::FollowStatus;
using Service::TextKey;
using Style = Engine::MainButtonController::ButtonName;

FIELD_TABLE(ProfileButtonsController, (Component), AddFriendButton_, EndPageButton_, EndPageButtonHolder_);

void ProfileButtonsController::SetupOpponent(FollowStatus status, Action<> addFriendClicked,
                                             Action<> removeFriendClicked, Action<> unblockPlayerClicked,
                                             const Handle<Engine::IAudioManager>& audioManager) {
    AddFriendCallback_ = std::move(addFriendClicked);
    RemoveFriendCallback_ = std::move(removeFriendClicked);
    UnblockFriendCallback_ = std::move(unblockPlayerClicked);
    // Exactly one of the two is active: None shows the add button, and a status such as Blocked
    // shows the end button.
    AddFriendButton_->SetActive(status == FollowStatus::None);
    EndPageButton_->SetActive(status != FollowStatus::None);
    if (status == FollowStatus::None) {
        AddFriendButton_->Init(Bind(this, &ProfileButtonsController::OnClickAddFriend), audioManager);
        // An earlier press may have left it disabled, and Init alone is not relied on to undo
        // that.
        return AddFriendButton_->SetInteractable(true);
    }

    // Any status that is neither None nor Blocked gets the remove variant.
    const bool blocked = status == FollowStatus::Blocked;
    EndPageButton_->SetStyle(blocked ? Style::SecondaryIconUnblock : Style::SecondaryIconRemoveFriend);
    EndPageButton_->SetTextKey(blocked ? TextKey::profile_button_unblock_friend
                                       : TextKey::profile_button_remove_friend);
    EndPageButton_->Init(Bind(this, blocked ? &ProfileButtonsController::OnClickUnblockFriend
                                            : &ProfileButtonsController::OnClickRemoveFriend),
                         audioManager);
    EndPageButton_->SetInteractable(true);
}

// Each press waits for the screen to set the buttons up again.
void ProfileButtonsController::OnClickAddFriend() {
    // Disabled before the action runs; the other way round, an action that sets the buttons up at
    // once would have its work undone.
    AddFriendButton_->SetInteractable(false);
    AddFriendCallback_();
}

void ProfileButtonsController::OnClickRemoveFriend() {
    EndPageButton_->SetInteractable(false);
    RemoveFriendCallback_();
}

void ProfileButtonsController::OnClickUnblockFriend() {
    EndPageButton_->SetInteractable(false);
    UnblockFriendCallback_();
}

}  // namespace Velkor::Quillo::Controller
