#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class Settings;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Keeps the player's switches. Every change is saved, and published as an ISettingsChangedEvent.
class ISettingsService : public virtual IService, public virtual IBootable {
public:
    /// Null until LoadOrCreateSettings.
    virtual Ref<Domain::Settings> Settings() const = 0;
    virtual void LoadOrCreateSettings() = 0;
    virtual void ChangeMusicSettings(bool isOn) = 0;
    virtual void ChangeSoundSettings(bool isOn) = 0;
    virtual void ChangeVibrationSettings(bool isOn) = 0;
    virtual void ChangeBannerNotificationSettings(bool isOn) = 0;
};

}  // namespace Velkor::Quillo::Service
