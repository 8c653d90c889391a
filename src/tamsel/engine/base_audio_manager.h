#pragma once

#include <unordered_map>

#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"

namespace Velkor {
class AudioClip;
class AudioSource;
}  // namespace Velkor

namespace Velkor::Tamsel::Engine {

/// Plays one-shot effects, and music on two tracks that cross-fade. Times are in seconds, volumes from 0 to 1.
class BaseAudioManager : public Component, public virtual Core::IManager {
public:
    void Init();
    /// Takes up the initial states and volumes.
    void Boot();

    bool SoundOn() const { return SoundOn_; }
    bool MusicOn() const { return MusicOn_; }
    void UpdateSoundState(bool on);
    void UpdateMusicState(bool on);

    /// `fadeTime` is for music that starts from silence; a change of music always takes a second.
    Task<> PlayMusic(Ref<AudioClip> clip, float fadeTime);
    Task<> DudaMusic();
    void PlaySfx(const Ref<AudioClip>& clip);
    /// The second starts half-way through the first.
    Task<> PlaySfxsInSequence(Ref<AudioClip> first, Ref<AudioClip> second);
    Task<> PlaySfxAndWait(Ref<AudioClip> clip, float interval);

protected:
    virtual Ref<AudioClip> BlipClip() const = 0;
    virtual bool InitialMusicState() const = 0;
    virtual bool InitialSoundState() const = 0;
    virtual float InitialMusicVolume() const = 0;
    virtual float InitialSoundVolume() const = 0;
    virtual void DidInit() {}
    virtual void DidBoot() {}

    /// Fades the track out and leaves it ready for the next play.
    Task<> DudaTrack(Handle<AudioSource> track);
    void PlaySound(const Handle<AudioSource>& source, const Ref<AudioClip>& clip) const;
    Task<> CrossFade(Handle<AudioSource> foreground, Handle<AudioSource> background, float target, float fadeTime);
    Task<> FadeIn(Handle<AudioSource> source, float target, float fadeTime);
    Task<> FadeOut(Handle<AudioSource> source, float fadeTime);
    /// Ends early when the source stops, and as cancelled when a later fade takes the source over.
    Task<> FadeTo(Handle<AudioSource> source, float target, float fadeTime);

    Handle<AudioSource> MainMusicTrack;
    Handle<AudioSource> AuxMusicTrack;
    Handle<AudioSource> SfxTrack;

private:
    void Setup();
    void InitStates();
    void SwapMusicTracks() { std::swap(MainMusicTrack, AuxMusicTrack); }
    CancellationToken TakeOver(const Handle<AudioSource>& source);

    bool SoundOn_ = false;
    bool MusicOn_ = false;
    float MusicVolume_ = 1;
    /// The main track is fading out for good.
    bool MusicEnding_ = false;
    std::unordered_map<Handle<AudioSource>, CancellationSource> Fades_;
};

}  // namespace Velkor::Tamsel::Engine
