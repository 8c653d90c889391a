/*
 * Declares the settings service, which holds one settings object for the whole run and writes it
 * back after each change.
 */
#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/settings/i_settings_service.h"

namespace Velkor::Quillo::Service {

/// Keeps the settings in the store, and reports their changes.
class SettingsService : public GameService, public virtual ISettingsService {
public:
    using GameService::GameService;

    Ref<Domain::Settings> Settings() const override { return Settings_; }
    void LoadOrCreateSettings() override;
    void ChangeMusicSettings(bool isOn) override;
    void ChangeSoundSettings(bool isOn) override;
    void ChangeVibrationSettings(bool isOn) override;
    void ChangeBannerNotificationSettings(bool isOn) override;

private:
    // The Change methods update this object in place, so a Ref handed out earlier shows the new
    // values.
    Ref<Domain::Settings> Settings_;
};

}  // namespace Velkor::Quillo::Service
