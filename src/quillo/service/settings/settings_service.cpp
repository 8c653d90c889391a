/*
 * Loads the player's switches, creating them on the first run, and handles each change in the same
 * order: update the object, save it, then tell whoever else needs to know. The Change methods need
 * LoadOrCreateSettings to have run.
 */
#include "quillo/service/settings/settings_service.h"

#include "quillo/domain/settings/settings.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

void SettingsService::LoadOrCreateSettings() {
    Settings_ = LoadDocument<ISettings>();
    // Loaded settings are announced as if they had just changed, so listeners pick up the stored
    // values.
    if (Settings_) return Settings_->RaiseSettingsChangedEvent();
    // Nothing was stored, so all four switches start on and are saved at once.
    Settings_ = New<ISettings>(true, true, true, true);
    SaveDocument(Settings_);
}

void SettingsService::ChangeMusicSettings(bool isOn) {
    Settings_->UpdateMusic(isOn);
    SaveDocument(Settings_);
    isOn ? Tracker()->music_on() : Tracker()->music_off();
}

void SettingsService::ChangeSoundSettings(bool isOn) {
    Settings_->UpdateSound(isOn);
    SaveDocument(Settings_);
    isOn ? Tracker()->sound_on() : Tracker()->sound_off();
    // The ad service is handed the settings as well, after the new sound value is in them.
    GetService<IQuilloAdService>()->ChangeSoundSettings(Settings_);
}

void SettingsService::ChangeVibrationSettings(bool isOn) {
    Settings_->UpdateVibration(isOn);
    SaveDocument(Settings_);
    isOn ? Tracker()->vibration_on() : Tracker()->vibration_off();
}

void SettingsService::ChangeBannerNotificationSettings(bool isOn) {
    Settings_->UpdateBannerNotification(isOn);
    SaveDocument(Settings_);
}

}  // namespace Velkor::Quillo::Service
