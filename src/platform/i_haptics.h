/*
 * Abstracts the device's vibration hardware: play a named preset or a pulse given by strength and
 * frequency, with separate queries for version support and for the advanced requirements.
 */
#pragma once

#include "base/enum.h"
#include "base/object.h"

namespace Velkor::Platform {

NAMED_ENUM(HapticPreset, Selection, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact);

class IHaptics : public virtual Object {
public:
    virtual void Initialize() = 0;
    virtual bool IsVersionSupported() const = 0;
    virtual bool MeetsAdvancedRequirements() const = 0;
    virtual void PlayPreset(HapticPreset preset) = 0;
    /// Both are from 0 to 1.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
};

}  // namespace Velkor::Platform
