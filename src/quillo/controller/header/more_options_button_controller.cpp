/*
 * Runs the small menu with the report and block buttons. Init stores the three actions, Activate
 * supplies the profile that decides between block and unblock, and ToggleButtonsTab opens or
 * closes the tab. Activate must come before a click on the block button.
 */
#include "quillo/controller/header/more_options_button_controller.h"

#include "base/field_table.h"
#include "engine/input/event_system.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/engine/general/button_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(MoreOptionsButtonController, (Component), BlockFriendButtonButton_, ReportFriendButton_, ButtonTab_);

Handle<MoreOptionsButtonController> MoreOptionsButtonController::Init(
    Action<> reportAction, Action<> blockAction, Action<> unblockAction,
    const Handle<Engine::IAudioManager>& audioManager) {
    ReportAction_ = std::move(reportAction);
    BlockAction_ = std::move(blockAction);
    UnblockAction_ = std::move(unblockAction);
    // Starts closed, whatever state the previous use left.
    ButtonTab_->SetActive(false);
    BlockFriendButtonButton_->Init(Bind(this, &MoreOptionsButtonController::BlockUnblockButtonClick), audioManager);
    ReportFriendButton_->Init(Bind(this, &MoreOptionsButtonController::OnFriendReport), audioManager);
    return this;
}

void MoreOptionsButtonController::Activate(const Ref<Domain::ProfileOponente>& profile) {
    ProfileOponente_ = profile;
    // The label is chosen once, here. A later change of the follow status needs another Activate
    // to show, though a click reads the current status.
    BlockFriendButtonButton_->SetTextKey(IsBlocked() ? Service::TextKey::profile_button_unblock_friend
                                                     : Service::TextKey::profile_button_block_friend);
}

void MoreOptionsButtonController::ToggleButtonsTab() {
    ButtonTab_->SetActive(!ButtonTab_->IsActiveSelf());
    // Checked after the flip, so selection is taken only on opening; OnDeselect can then close the
    // tab.
    if (ButtonTab_->IsActiveSelf()) SetTabSelected();
}

void MoreOptionsButtonController::OnDeselect(const PointerEvent& event) {
    // Closes the tab when the pointer is over nothing or outside this object's parent. Over
    // something inside the parent, the tab stays open.
    if (!event.Hovered || !event.Hovered->IsInside(Parent())) ButtonTab_->SetActive(false);
}

bool MoreOptionsButtonController::IsBlocked() const {
    return ProfileOponente_->Follow->Status == Domain::FollowStatus::Blocked;
}

void MoreOptionsButtonController::SetTabSelected() {
    EventSystem::Current().SetSelected(this);
}

void MoreOptionsButtonController::OnFriendReport() {
    // Closed before the action runs, so the tab is already gone if the action opens something
    // else.
    ButtonTab_->SetActive(false);
    ReportAction_();
}

// With status Blocked this runs UnblockAction_; with another status, BlockAction_.
void MoreOptionsButtonController::BlockUnblockButtonClick() {
    ButtonTab_->SetActive(false);
    (IsBlocked() ? UnblockAction_ : BlockAction_)();
}

}  // namespace Velkor::Quillo::Controller
