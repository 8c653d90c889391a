#pragma once

#include <vector>

#include "base/event.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Velkor {

/// Plays one clip, and any number of overlapping one-shots. Sounds take their time in game time whether or not there is
/// a device, and stop when the source is disabled.
class AudioSource final : public Component {
    REFLECTED(AudioSource);

public:
    Ref<AudioClip> Clip;
    bool Loop = false;
    /// From 0 to 1; a change reaches the sounds that are playing.
    float Volume = 1;
    Ref<AudioMixerGroup> OutputGroup;

    /// Starts `Clip` from its beginning.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    /// Cuts the one-shots too.
    void Stop();
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const { return !Voices_.empty(); }

private:
    struct Voice {
        Ref<AudioClip> Clip;
        bool IsOneShot = false;
        float VolumeScale = 1;
        float SecondsLeft = 0;
        /// What the device was last told.
        float Gain = 0;
        int Playback = 0;
        bool LoopsOnDevice = false;
    };

    void OnLateUpdate() override;
    void OnDisable() override;
    void Begin(Voice voice);
    /// False when the voice has ended.
    bool Advance(Voice& voice);
    float GainOf(const Voice& voice) const;

    std::vector<Voice> Voices_;
};

namespace Audio {

/// Lets the current stage be heard. False, and all goes on in silence, when there is no sound device.
bool OpenDevice();
/// Raised for every clip that starts, with its gain; for tests and tools.
Event<Ref<AudioClip>, float>& ClipStarted();

}  // namespace Audio
}  // namespace Velkor
