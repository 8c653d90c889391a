/*
 * Turns each named effect into a platform preset and sends it through one private method that
 * checks the switch. Emphasis carries its own amplitude and frequency instead of a preset, so it
 * makes the same check itself.
 */
#pragma once

#include "platform/i_haptics.h"
#include "tamsel/plugins/vibrations/i_vibrations_manager.h"

namespace Velkor::Tamsel::Plugins {

class VibrationsManager : public IVibrationsManager {
public:
    VibrationsManager();

    // Asks the device and takes no account of the switch: a supported device can still be silent
    // because Enabled is false.
    bool Supported() const override { return Haptics_->IsVersionSupported(); }
    bool FullSupport() const override { return Haptics_->MeetsAdvancedRequirements(); }
    bool Enabled() const override { return Enabled_; }

    Ref<IVibrationsManager> Initialize() override;
    void Setup(bool enabled) override { SetEnabled(enabled); }
    void SetEnabled(bool enabled) override { Enabled_ = enabled; }

    void PlayEmphasis(float amplitude, float frequency) override;
    void PlaySelection() override { Play(Preset::Selection); }
    void PlayWarning() override { Play(Preset::Warning); }
    void PlayFailure() override { Play(Preset::Failure); }
    void PlayLightImpact() override { Play(Preset::LightImpact); }
    void PlayMediumImpact() override { Play(Preset::MediumImpact); }
    void PlayHeavyImpact() override { Play(Preset::HeavyImpact); }
    void PlayRigidImpact() override { Play(Preset::RigidImpact); }
    void PlaySoftImpact() override { Play(Preset::SoftImpact); }

private:
    using Preset = Platform::HapticPreset;

    // The presets' one way to the device; a new effect that went round it would play with
    // vibration switched off.
    void Play(Preset preset);

    Ref<Platform::IHaptics> Haptics_;
    bool Enabled_ = false;
};

}  // namespace Velkor::Tamsel::Plugins
