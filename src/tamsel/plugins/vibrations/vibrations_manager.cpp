/*
 * Passes haptic calls on to the platform while the switch is on; those made while it is off are
 * dropped, not kept for later.
 */
#include "tamsel/plugins/vibrations/vibrations_manager.h"

#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {

VibrationsManager::VibrationsManager() : Haptics_(Platform::Get<Platform::IHaptics>()) {}

// Returns this manager so that calls can be chained.
Ref<IVibrationsManager> VibrationsManager::Initialize() {
    Haptics_->Initialize();
    return this;
}

void VibrationsManager::PlayEmphasis(float amplitude, float frequency) {
    if (Enabled_) Haptics_->PlayEmphasis(amplitude, frequency);
}

void VibrationsManager::Play(Preset preset) {
    if (Enabled_) Haptics_->PlayPreset(preset);
}

}  // namespace Velkor::Tamsel::Plugins
