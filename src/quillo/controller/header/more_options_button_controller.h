#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class ProfileOponente;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

/// The header's menu on another player's profile: report, and block or unblock. A press elsewhere folds it.
class MoreOptionsButtonController : public Component, public IDeselectHandler {
    REFLECTED(MoreOptionsButtonController);

public:
    Handle<MoreOptionsButtonController> Init(Action<> reportAction, Action<> blockAction, Action<> unblockAction,
                                             const Handle<Engine::IAudioManager>& audioManager);
    /// Offers to block or to unblock, by the profile's present state.
    void Activate(const Ref<Domain::ProfileOponente>& profile);
    void ToggleButtonsTab();

    void OnDeselect(const PointerEvent& event) override;

private:
    bool IsBlocked() const;
    void SetTabSelected();
    void OnFriendReport();
    void BlockUnblockButtonClick();

    Handle<Engine::ButtonController> BlockFriendButtonButton_;
    Handle<Engine::ButtonController> ReportFriendButton_;
    Handle<GameObject> ButtonTab_;

    Ref<Domain::ProfileOponente> ProfileOponente_;
    Action<> ReportAction_;
    Action<> BlockAction_;
    Action<> UnblockAction_;
};

}  // namespace Velkor::Quillo::Controller
