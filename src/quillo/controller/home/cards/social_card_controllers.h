#pragma once

#include "quillo/controller/home/cards/base_card_controller.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/service/service_types.h"

namespace Velkor::Tamsel::Engine {
class AlertManager;
class LoadingManager;
}  // namespace Velkor::Tamsel::Engine

namespace Velkor::Quillo::Service {
class IInviteFriendsService;
class IQuilloAnalyticsService;
class ISocialService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class ShopCardSocialFacebookView;
}

namespace Velkor::Quillo::Controller {

using ShowConflictAction = Action<Ref<Domain::PlayerSocialConnect>, Domain::LoginType>;

/// A card whose tap makes one call under the loading overlay, which the player may repeat or give up when it fails.
class BaseSocialCardController : public BaseCardController {
    REFLECTED(BaseSocialCardController);

protected:
    /// Giving up is reported to OnComplete.
    Task<> OfferRetry(ServiceResponse<> response, Callback<Task<>()> retry);

    Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    Handle<Tamsel::Engine::AlertManager> AlertManager_;
    /// Hears whether an attempt succeeded.
    Action<bool> OnComplete_;
};

/// Links the account to Facebook.
class ConectarFacebookController : public BaseSocialCardController {
    REFLECTED(ConectarFacebookController);

public:
    /// Once the player is connected, `successConnected` runs; without it the card hides.
    Handle<ConectarFacebookController> Init(const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                            const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                            const Handle<Engine::IAudioManager>& audioManager,
                                            const Ref<Service::ISocialService>& socialService, int index,
                                            ShowConflictAction showConflict, Action<> successConnected = nullptr,
                                            Action<bool> onComplete = nullptr);
    void SetFacebookConnectStatus();
    Task<> ConnectToFacebook();

private:
    Handle<View::ShopCardSocialFacebookView> ShopCardSocialFacebookView_;

    Weak<Service::ISocialService> SocialService_;
    ShowConflictAction ShowConflict_;
    Action<> SuccessConnected_;
};

/// Shares the player's invitation link.
class ConvidarAmigosController : public BaseSocialCardController {
    REFLECTED(ConvidarAmigosController);

public:
    Handle<ConvidarAmigosController> Init(int index, const Ref<Service::IInviteFriendsService>& inviteFriendsService,
                                          const Ref<Service::IQuilloAnalyticsService>& analyticsService,
                                          const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                          const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                          const Handle<Engine::IAudioManager>& audioManager,
                                          Domain::SceneAnalyticsIdentifier origin, Action<bool> onComplete = nullptr);
    Task<> Convidar();

private:
    Weak<Service::IInviteFriendsService> InviteFriendsService_;
    Weak<Service::IQuilloAnalyticsService> QuilloAnalyticsService_;
    Domain::SceneAnalyticsIdentifier Origin_ = Domain::SceneAnalyticsIdentifier::Unknown;
};

/// The card for finding friends among one's contacts. The game reads no contacts, so no screen shows it.
class SincronizarAmigosController : public BaseCardController {
    REFLECTED(SincronizarAmigosController);

public:
    Handle<SincronizarAmigosController> Init(int index, const Handle<Engine::IAudioManager>& audioManager);

private:
    Handle<Engine::TextController> HeaderText_;
    Handle<Engine::TextController> FooterText_;
};

}  // namespace Velkor::Quillo::Controller
