#pragma once

#include "quillo/domain/home/carrossel_item_manager.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_social_service.h"

namespace Velkor::Quillo::Service {

/// The home's card that asks the player to connect Facebook, until that is done.
class ConectarFacebookCarrosselManager : public Domain::CarrosselItemManager {
public:
    explicit ConectarFacebookCarrosselManager(Weak<ISocialService> socialService)
        : SocialService_(std::move(socialService)) {}

    bool Show() override {
        if (SocialService_->FacebookHandler()->Connected()) SetPriority(0);
        return CarrosselItemManager::Show();
    }

private:
    Weak<ISocialService> SocialService_;
};

/// The home's card that asks the player to invite friends.
class ConvidarAmigosCarrosselManager : public Domain::CarrosselItemManager {};

}  // namespace Velkor::Quillo::Service
