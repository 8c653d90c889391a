/*
 * Declares the audio manager that the game reaches through IAudioManager, and the two entry types
 * its assets are written in. The reflected lists hold what the asset says, and the maps made from
 * them on boot serve the lookups, so a change to a list after boot does not reach playback by key.
 */
#pragma once

#include <map>
#include <vector>

#include "quillo/engine/audio/i_audio_manager.h"
#include "tamsel/engine/base_audio_manager.h"
#include "tamsel/event/event_stream.h"

namespace Velkor {
class AudioMixer;
}
namespace Velkor::Tamsel::Plugins {
class IVibrationsManager;
}

namespace Velkor::Quillo::Engine {

// In assets either of these may be a bare name, which stands for that key and the clip of the same name.
struct GameSoundEffect {
    REFLECTED(GameSoundEffect);

    SoundEffects Key = SoundEffects::None;
    // The type is qualified because the member has the same name and would otherwise change its
    // meaning within the struct.
    Ref<Velkor::AudioClip> AudioClip;
};

struct GameMusic {
    REFLECTED(GameMusic);

    Musics Key = Musics::None;
    Ref<Velkor::AudioClip> AudioClip;
};

/// Plays effects and music by name, and follows the player's sound, music and vibration settings.
class AudioManager : public Tamsel::Engine::BaseAudioManager, public virtual IAudioManager {
    REFLECTED(AudioManager);

public:
    // Optional: until a manager is set, UpdateSettings skips the vibration setting.
    void SetVibrationsManager(const Handle<Tamsel::Plugins::IVibrationsManager>& manager);
    void UpdateSettings(bool soundFxOn, bool musicOn, bool vibrationOn);

    void PlaySound(SoundEffects sound) override;
    void PlaySound(SoundEffects sound, Action<> action) override;
    void PlaySfxClip(const Ref<AudioClip>& clip, bool dudaOtherSounds) override;
    // Default arguments follow the static type of the caller's handle, so these must stay equal to
    // those in IAudioManager.
    void PlayMusic(Musics music, bool loop = true, float fadeTime = DefaultMusicFadeSeconds) override;
    void Duda() override;
    void PlayNextRoletaFlapSfx() override;
    void PlayNextHomeCarouselFlapSfx() override;
    void PlayNextCardEntrySfx() override;
    void PlayMarathonBonusSfx(int bonusCount) override;

    void OnValidate(std::vector<std::string>& problems) override;

protected:
    static constexpr float InitialVolume = 0.7f;

    // Works only once DidBoot has filled the effects map; before that ClipOf throws.
    Ref<AudioClip> BlipClip() const override { return ClipOf(SoundEffects::NavegacaoToggleOn); }
    bool InitialMusicState() const override { return true; }
    bool InitialSoundState() const override { return true; }
    float InitialMusicVolume() const override { return InitialVolume; }
    float InitialSoundVolume() const override { return InitialVolume; }
    void DidInit() override;
    void DidBoot() override;
    void OnDestroy() override { OnMusicChangedEventStream_.Dispose(); }

private:
    // Returns a reference into the map, valid as long as its entry stays there.
    const Ref<AudioClip>& ClipOf(SoundEffects sound) const;
    void SetMixerVolume(std::string_view parameter, bool on, const char* missingMessage);

    Ref<AudioMixer> AudioMixer_;
    std::vector<GameMusic> MusicList_;
    std::vector<GameSoundEffect> SoundEffectList_;
    std::vector<Ref<AudioClip>> RoletaFlapsSfxList_;
    std::vector<Ref<AudioClip>> HomeCarouselFlapsSfxList_;
    std::vector<Ref<AudioClip>> CardEntrySfxList_;
    std::vector<Ref<AudioClip>> MarathonBonusSfxList_;

    std::map<SoundEffects, Ref<AudioClip>> SoundEffects_;
    std::map<Musics, Ref<AudioClip>> Musics_;
    /// Card entries cut each other short, so they have a track to themselves.
    Handle<AudioSource> CardEntrySfxTrack_;
    // Despite its name, the event carries the sound and vibration settings as well as music.
    Tamsel::Events::Subscription OnMusicChangedEventStream_;
    Handle<Tamsel::Plugins::IVibrationsManager> VibrationsManager_;
};

}  // namespace Velkor::Quillo::Engine
