/*
 * Keeps a list of voices and times them by the game clock, while the audio device only follows.
 * Play and PlayOneShot both go through Begin, which starts a voice on the device and announces it.
 * OnLateUpdate then advances the voices, passing on changes of gain and dropping those whose time
 * is up. A voice that got no channel has playback 0 and is timed all the same.
 */
#include "engine/audio/audio_source.h"

#include "base/field_table.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/time.h"

namespace Velkor {

FIELD_TABLE(AudioSource, (Component), Clip, Loop, Volume);

void AudioSource::Play() {
    // Only the main clip is cut; one-shots play on.
    std::erase_if(Voices_, [](const Voice& voice) {
        if (!voice.IsOneShot) AudioDevice::Current().Stop(voice.Playback);
        return !voice.IsOneShot;
    });
    Begin({.Clip = Clip, .LoopsOnDevice = Loop});
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    Begin({.Clip = clip, .IsOneShot = true, .VolumeScale = volumeScale});
}

void AudioSource::Stop() {
    for (const Voice& voice : Voices_) AudioDevice::Current().Stop(voice.Playback);
    Voices_.clear();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnLateUpdate() {
    for (auto voice = Voices_.begin(); voice != Voices_.end();)
        voice = Advance(*voice) ? voice + 1 : Voices_.erase(voice);
}

void AudioSource::Begin(Voice voice) {
    if (!voice.Clip || !IsActiveAndEnabled()) return;
    AudioDevice& device = AudioDevice::Current();
    voice.SecondsLeft = voice.Clip->Length;
    voice.Gain = GainOf(voice);
    voice.Playback = device.Start(*voice.Clip, voice.Gain, voice.LoopsOnDevice);
    Voices_.push_back(voice);
    // The voice is already stored, so a handler finds IsPlaying true.
    device.ClipStarted.Invoke(voice.Clip, GainOf(voice));
}

bool AudioSource::Advance(Voice& voice) {
    AudioDevice& device = AudioDevice::Current();
    // The device keeps a channel's volume, and setting it takes the device's lock.
    if (const float gain = GainOf(voice); gain != voice.Gain) {
        device.SetGain(voice.Playback, gain);
        voice.Gain = gain;
    }
    voice.SecondsLeft -= Time::DeltaTime();
    if (voice.SecondsLeft > 0) return true;

    // Loop may have been turned off since the voice began; the device would then repeat the clip
    // without end, so it is stopped after the current round.
    if (voice.IsOneShot || !Loop) {
        // A sound that ends by itself is left to do so, since the device runs a little behind.
        if (voice.LoopsOnDevice) device.Stop(voice.Playback);
        return false;
    }
    // Adding keeps the overrun: a 2 second clip that is 0.1 past its end has 1.9 left.
    voice.SecondsLeft += voice.Clip->Length;
    // Loop was turned on while the clip played, so the device was told to play it once. It is
    // restarted as a loop, and later rounds need no restart.
    if (!std::exchange(voice.LoopsOnDevice, true)) {
        device.Stop(voice.Playback);
        voice.Playback = device.Start(*voice.Clip, voice.Gain, true);
    }
    return true;
}

float AudioSource::GainOf(const Voice& voice) const {
    // Volume 0.5, scale 0.5 and a group at -20 decibels give 0.025.
    return Clamp01(Volume) * voice.VolumeScale * (OutputGroup ? OutputGroup->Gain() : 1);
}

bool Audio::OpenDevice() {
    return AudioDevice::Current().Open();
}

Event<Ref<AudioClip>, float>& Audio::ClipStarted() {
    return AudioDevice::Current().ClipStarted;
}

}  // namespace Velkor
