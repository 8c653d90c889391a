/*
 * Declares a box with a single public step, Init, after which clicks drive everything. Each
 * network has its own click handler, disconnect and redraw, while the linking itself is shared by
 * one Connect. Services and managers are only forward-declared, so code that includes this header
 * does not pull in their definitions.
 */
#pragma once

#include "engine/scene/component.h"
#include "quillo/domain/social/social_login.h"

namespace Velkor::Tamsel::Engine {
class AlertManager;
class LoadingManager;
}  // namespace Velkor::Tamsel::Engine

namespace Velkor::Quillo::Domain {
class PlayerResumo;
}

namespace Velkor::Quillo::Service {
class IImageFetcherService;
class ISocialService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

class PlayerProfileController;

/// The box of the settings that links the account to Facebook, Apple and Play Games, or unlinks it. A conflict is left
/// to its owner.
class SocialLoginContainerController : public Component {
    REFLECTED(SocialLoginContainerController);

public:
    using ConflictAction = Action<Ref<Domain::PlayerSocialConnect>, Domain::LoginType>;

    // Has to run before any click or redraw, since it sets every member these use and binds the
    // buttons. It returns the box itself.
    Handle<SocialLoginContainerController> Init(const Ref<Domain::PlayerResumo>& playerResumo,
                                                const Ref<Service::ISocialService>& socialService,
                                                const Ref<Service::IImageFetcherService>& imageFetcherService,
                                                const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                                const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                                const Handle<Engine::IAudioManager>& audioManager,
                                                ConflictAction showConflict);

private:
    // Defined in the source file alone; an incomplete type is enough to declare a function that
    // takes it by value.
    struct Provider;

    void UpdateFacebookBox();
    void UpdateAppleButtonText();
    void UpdateGoogleButtonText();
    void OnClickFacebookButton();
    void DisconnectFromFacebook();
    void OnClickAppleButton();
    Task<> ConnectToAppleSignIn();
    void DisconnectFromAppleSignIn();
    void OnClickGoogleButton();
    Task<> ConnectToGooglePlay();
    void DisconnectFromGooglePlay();
    Task<> Connect(Provider provider);

    Handle<GameObject> FacebookContent_;
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<Engine::ButtonController> ConnectToFacebookBtn_;
    Handle<Engine::TextController> FacebookText_;
    Handle<Engine::ButtonController> ConnectToAppleBtn_;
    Handle<Engine::TextController> AppleText_;
    Handle<Engine::ButtonController> ConnectToGooglePlayBtn_;
    Handle<Engine::TextController> GoogleText_;

    // Both services are held weakly, so the box does not keep them alive, and they must still
    // exist when a click or a redraw uses them.
    Weak<Service::ISocialService> SocialService_;
    Weak<Service::IImageFetcherService> ImageFetcherService_;
    Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    Handle<Tamsel::Engine::AlertManager> AlertManager_;
    // Kept after Init because the Facebook card is filled again after a successful login.
    Ref<Domain::PlayerResumo> PlayerResumo_;
    // Called only by Connect, with the conflicting login and its network.
    ConflictAction ShowConflict_;
};

}  // namespace Velkor::Quillo::Controller
