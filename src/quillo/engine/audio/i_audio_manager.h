#pragma once

#include "base/callback.h"
#include "quillo/engine/audio/sound_effects.h"
#include "tamsel/core/i_manager.h"

namespace Velkor {
class AudioClip;
}

namespace Velkor::Quillo::Engine {

/// The game's sounds and music. Keep it as a `Handle<IAudioManager>`.
class IAudioManager : public virtual Tamsel::Core::IManager {
public:
    static constexpr float DefaultMusicFadeSeconds = 0.1f;

    /// Throws KeyNotFoundError for None.
    virtual void PlaySound(SoundEffects sound) = 0;
    /// The action runs when the clip's length has passed, also while sounds are off.
    virtual void PlaySound(SoundEffects sound, Action<> action) = 0;
    /// With `dudaOtherSounds` the effects that are playing are cut first. A null clip plays nothing.
    virtual void PlaySfxClip(const Ref<AudioClip>& clip, bool dudaOtherSounds) = 0;
    virtual void PlayMusic(Musics music, bool loop = true, float fadeTime = DefaultMusicFadeSeconds) = 0;
    /// Fades the music out.
    virtual void Duda() = 0;

    // Each picks one of several variants at random.
    virtual void PlayNextRoletaFlapSfx() = 0;
    virtual void PlayNextHomeCarouselFlapSfx() = 0;
    virtual void PlayNextCardEntrySfx() = 0;

    /// Rises with the count, and is silent for 0.
    virtual void PlayMarathonBonusSfx(int bonusCount) = 0;
};

}  // namespace Velkor::Quillo::Engine
