#include "tamsel/engine/base_audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"

namespace Velkor::Tamsel::Engine {
namespace {

constexpr float CrossFadeSeconds = 1;
constexpr float FadeOutSeconds = 1;

void Silence(AudioSource& track) {
    track.Stop();
    track.Volume = 0;
}

}  // namespace

void BaseAudioManager::Init() {
    Setup();
    DidInit();
}

void BaseAudioManager::Setup() {
    SetName("AudioManager");
    MainMusicTrack = AddComponent<AudioSource>();
    AuxMusicTrack = AddComponent<AudioSource>();
    SfxTrack = AddComponent<AudioSource>();
    MainMusicTrack->Loop = AuxMusicTrack->Loop = true;
}

void BaseAudioManager::Boot() {
    InitStates();
    DidBoot();
}

void BaseAudioManager::InitStates() {
    MusicOn_ = InitialMusicState();
    MusicVolume_ = InitialMusicVolume();
    MainMusicTrack->Volume = AuxMusicTrack->Volume = MusicVolume_;
    SoundOn_ = InitialSoundState();
    SfxTrack->Volume = InitialSoundVolume();
}

void BaseAudioManager::UpdateSoundState(bool on) {
    if (std::exchange(SoundOn_, on) == on) return;
    if (!on) return SfxTrack->Stop();
    SfxTrack->PlayOneShot(BlipClip());
}

void BaseAudioManager::UpdateMusicState(bool on) {
    if (std::exchange(MusicOn_, on) == on) return;
    if (!on) {
        AuxMusicTrack->Stop();
        MainMusicTrack->Stop();
    } else if (MainMusicTrack->Clip) {
        MainMusicTrack->Volume = MusicVolume_;
        MainMusicTrack->Play();
    }
}

Task<> BaseAudioManager::PlayMusic(Ref<AudioClip> clip, float fadeTime) {
    const bool wasEnding = std::exchange(MusicEnding_, false);
    if (!MusicOn_) {
        MainMusicTrack->Clip = clip;
        return CompletedTask();
    }
    if (!MainMusicTrack->IsPlaying()) {
        Silence(*MainMusicTrack);
        MainMusicTrack->Clip = clip;
        return FadeIn(MainMusicTrack, MusicVolume_, fadeTime);
    }
    if (MainMusicTrack->Clip == clip && !wasEnding) return CompletedTask();

    // The tracks change roles at once, so that a request during the fade meets the music that is coming in.
    Silence(*AuxMusicTrack);
    AuxMusicTrack->Clip = clip;
    SwapMusicTracks();
    return CrossFade(AuxMusicTrack, MainMusicTrack, MusicVolume_, CrossFadeSeconds);
}

Task<> BaseAudioManager::DudaMusic() {
    const Handle<AudioSource> track = MainMusicTrack;
    MusicEnding_ = true;
    Silence(*AuxMusicTrack);
    co_await FadeOut(track, FadeOutSeconds);
    Silence(*track);
}

void BaseAudioManager::PlaySfx(const Ref<AudioClip>& clip) {
    PlaySound(SfxTrack, clip);
}

Task<> BaseAudioManager::PlaySfxsInSequence(Ref<AudioClip> first, Ref<AudioClip> second) {
    co_await PlaySfxAndWait(first, first->Length / 2);
    PlaySfx(second);
}

Task<> BaseAudioManager::PlaySfxAndWait(Ref<AudioClip> clip, float interval) {
    PlaySfx(clip);
    return WaitSeconds(interval);
}

Task<> BaseAudioManager::DudaTrack(Handle<AudioSource> track) {
    co_await FadeOut(track, FadeOutSeconds);
    track->Volume = 1;
}

void BaseAudioManager::PlaySound(const Handle<AudioSource>& source, const Ref<AudioClip>& clip) const {
    if (!source) throw InvalidOperationError("AudioSource can't be null!");
    if (!clip) throw InvalidOperationError("AudioClip can't be null!");
    if (SoundOn_) source->PlayOneShot(clip);
}

Task<> BaseAudioManager::CrossFade(Handle<AudioSource> foreground, Handle<AudioSource> background, float target,
                                   float fadeTime) {
    return WhenAll({FadeIn(background, target, fadeTime), FadeOut(foreground, fadeTime)});
}

Task<> BaseAudioManager::FadeIn(Handle<AudioSource> source, float target, float fadeTime) {
    source->Play();
    return FadeTo(source, target, fadeTime);
}

Task<> BaseAudioManager::FadeOut(Handle<AudioSource> source, float fadeTime) {
    co_await FadeTo(source, 0, fadeTime);
    source->Stop();
}

Task<> BaseAudioManager::FadeTo(Handle<AudioSource> source, float target, float fadeTime) {
    const CancellationToken superseded = TakeOver(source);
    target = std::clamp(target, 0.f, 1.f);
    const float delta = target - source->Volume;
    while (source->IsPlaying() && source->Volume != target) {
        const float volume = source->Volume + (fadeTime > 0 ? delta * Time::DeltaTime() / fadeTime : delta);
        source->Volume = delta < 0 ? std::max(volume, target) : std::min(volume, target);
        co_await NextFrame(superseded);
    }
}

CancellationToken BaseAudioManager::TakeOver(const Handle<AudioSource>& source) {
    CancellationSource fade;
    std::exchange(Fades_[source], fade).Cancel();
    return fade.Token();
}

}  // namespace Velkor::Tamsel::Engine
