#pragma once

#include "tamsel/core/i_manager.h"

namespace Velkor::Tamsel::Plugins {

/// Plays haptic patterns while vibration is switched on, which at first it is not.
class IVibrationsManager : public virtual Core::IManager {
public:
    virtual bool Supported() const = 0;
    /// Whether the device can also play the finer patterns.
    virtual bool FullSupport() const = 0;
    virtual bool Enabled() const = 0;

    virtual Ref<IVibrationsManager> Initialize() = 0;
    virtual void Setup(bool enabled) = 0;
    virtual void SetEnabled(bool enabled) = 0;

    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
    virtual void PlaySelection() = 0;
    virtual void PlayWarning() = 0;
    virtual void PlayFailure() = 0;
    virtual void PlayLightImpact() = 0;
    virtual void PlayMediumImpact() = 0;
    virtual void PlayHeavyImpact() = 0;
    virtual void PlayRigidImpact() = 0;
    virtual void PlaySoftImpact() = 0;
};

}  // namespace Velkor::Tamsel::Plugins
