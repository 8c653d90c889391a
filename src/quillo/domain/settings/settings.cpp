/*
 * Keeps the four switches and announces them. The Update methods share one private helper, and
 * each event holds its own copy of all four values, so a listener needs no access to the settings.
 */
#include "quillo/domain/settings/settings.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(Settings, (), Id, IsMusicOn, IsSoundOn, IsVibrationOn, IsBannerNotificationsOn);

Settings::SettingsChangedEvent::SettingsChangedEvent(const Settings& settings)
    : MusicOn(settings.IsMusicOn),
      SoundFxOn(settings.IsSoundOn),
      VibrationOn(settings.IsVibrationOn),
      BannerNotificationOn(settings.IsBannerNotificationsOn) {}

Settings::Settings(bool isMusicOn, bool isSoundOn, bool isVibrationOn, bool isBannerNotificationsOn)
    : IsMusicOn(isMusicOn),
      IsSoundOn(isSoundOn),
      IsVibrationOn(isVibrationOn),
      IsBannerNotificationsOn(isBannerNotificationsOn) {
    Id = Guid::NewGuid();
    RaiseSettingsChangedEvent();
}

void Settings::RaiseSettingsChangedEvent() const {
    Tamsel::Events::DomainEventsStream::Raise<ISettingsChangedEvent>(New<SettingsChangedEvent>(*this));
}

// The reference points at one of the members, which must be written before the event copies them.
// Setting the same value again still raises an event.
void Settings::Update(bool& setting, bool isOn) {
    setting = isOn;
    RaiseSettingsChangedEvent();
}

}  // namespace Velkor::Quillo::Domain
