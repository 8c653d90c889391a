#pragma once

#include "tamsel/data_mapper/i_root.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Domain {

/// The player's stored switches. Every change is published as an ISettingsChangedEvent.
class Settings : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(Settings);

    /// All four switches as they stand after a change.
    class SettingsChangedEvent : public Tamsel::Events::IDomainEvent {
    public:
        explicit SettingsChangedEvent(const Settings& settings);

        bool MusicOn;
        bool SoundFxOn;
        bool VibrationOn;
        bool BannerNotificationOn;
    };

    Settings() = default;
    /// Publishes the values.
    Settings(bool isMusicOn, bool isSoundOn, bool isVibrationOn, bool isBannerNotificationsOn);

    void UpdateMusic(bool isOn) { Update(IsMusicOn, isOn); }
    void UpdateSound(bool isOn) { Update(IsSoundOn, isOn); }
    void UpdateVibration(bool isOn) { Update(IsVibrationOn, isOn); }
    void UpdateBannerNotification(bool isOn) { Update(IsBannerNotificationsOn, isOn); }
    void RaiseSettingsChangedEvent() const;

    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool IsVibrationOn = true;
    bool IsBannerNotificationsOn = true;

private:
    void Update(bool& setting, bool isOn);
};
using ISettings = Settings;
using ISettingsChangedEvent = Settings::SettingsChangedEvent;

}  // namespace Velkor::Quillo::Domain
