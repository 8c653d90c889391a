#pragma once

#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/tutorial/tutorial_scene_data.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
}

// The two reminders that come back from time to time.
namespace Velkor::Quillo::Controller {

class FacebookConnectTutorialScene : public QuilloBaseOverlayScene<FacebookConnectTutorialSceneData> {
    REFLECTED(FacebookConnectTutorialScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { CloseModal(); }

private:
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;
    Task<> OnFacebookConnectClick();
    void CloseModal();

    Handle<Engine::ButtonController> FacebookConnectButton_;
    Handle<Engine::ButtonController> CloseButton_;
};

/// It stays open after an invitation, so its close action may run twice.
class InviteFriendsTutorialScene : public QuilloBaseOverlayScene<InviteFriendsTutorialSceneData> {
    REFLECTED(InviteFriendsTutorialScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { CloseModal(); }

private:
    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override;
    Task<> OnInviteClick();
    void CloseModal();

    Handle<Engine::ButtonController> InviteButton_;
    Handle<Engine::ButtonController> CloseButton_;
};

}  // namespace Velkor::Quillo::Controller
