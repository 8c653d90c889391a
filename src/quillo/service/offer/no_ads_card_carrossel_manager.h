/*
 * Sets the card's priority from the no-ads state before the base class decides on showing it.
 */
#pragma once

#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/home/carrossel_item_manager.h"
#include "quillo/service/config/i_config_service.h"

namespace Velkor::Quillo::Service {

/// The home's card that offers no-ads, until the player has it.
class NoAdsCardCarrosselManager : public Domain::CarrosselItemManager {
public:
    explicit NoAdsCardCarrosselManager(Weak<IConfigService> configService) : ConfigService_(std::move(configService)) {}

    bool Show() override {
        // Read at each Show, so a change counts from the next one; this class never sets the
        // priority back.
        if (ConfigService_->Config()->NoAdsConfig->Active) SetPriority(0);
        return CarrosselItemManager::Show();
    }

private:
    Weak<IConfigService> ConfigService_;
};

}  // namespace Velkor::Quillo::Service
