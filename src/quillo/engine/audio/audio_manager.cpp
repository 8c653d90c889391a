/*
 * Turns clip lists from assets into lookups by key and plays them on the tracks of the base
 * manager. DidInit routes the tracks to mixer groups, and DidBoot builds the lookups and
 * subscribes to settings changes, which UpdateSettings then applies to sound, music and vibration.
 * Named effects go through ClipOf, while variants are picked directly from their lists. OnValidate
 * checks the same lists and reports problems instead of throwing.
 */
#include "quillo/engine/audio/audio_manager.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "base/logging.h"
#include "base/random.h"
#include "engine/assets/asset_reader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "quillo/domain/settings/settings.h"
#include "tamsel/event/domain_events_stream.h"
#include "tamsel/plugins/vibrations/i_vibrations_manager.h"

namespace Velkor::Quillo::Engine {
namespace {

constexpr float SilentDecibels = -80;
constexpr int HighestMarathonBonus = 11;

// A scalar node is read twice, once as the enum key and once as the clip. The bare name Duda thus
// gives the key Duda and the clip called Duda, while other nodes are read field by field.
template <class Entry>
void ReadEntry(AssetReader& reader, const AssetNode& node, Entry& entry) {
    if (!node.IsScalar()) return reader.ReadFields(node, ClassOf<Entry>(), &entry);
    reader.Read(node, entry.Key);
    reader.Read(node, entry.AudioClip);
}

template <class Entry, class Key = decltype(Entry::Key)>
std::map<Key, Ref<AudioClip>> ClipsByKey(const std::vector<Entry>& entries) {
    std::map<Key, Ref<AudioClip>> clips;
    for (const Entry& entry : entries) {
        // emplace leaves an existing entry alone and returns false, so a repeated key throws here
        // rather than silently keeping the first clip.
        if (!clips.emplace(entry.Key, entry.AudioClip).second)
            throw ArgumentError(EnumName(entry.Key) + " is listed twice.");
    }
    return clips;
}

template <class Entry, class Key = decltype(Entry::Key)>
void RequireEachOnce(std::vector<std::string>& problems, const std::vector<Entry>& entries) {
    for (const Key key : EnumValues<Key>()) {
        // A count of 0 means a missing clip and 2 a duplicate; both are reported. None is exempt,
        // as it stands for no sound.
        if (key != Key::None && std::ranges::count(entries, key, &Entry::Key) != 1)
            problems.push_back(EnumName(key) + " needs exactly one clip.");
    }
}

}  // namespace

FIELD_TABLE(GameSoundEffect, (), Key, AudioClip);
FIELD_TABLE(GameMusic, (), Key, AudioClip);
FIELD_TABLE(AudioManager, (Component), AudioMixer_, MusicList_, SoundEffectList_, RoletaFlapsSfxList_,
            HomeCarouselFlapsSfxList_, CardEntrySfxList_, MarathonBonusSfxList_);

// The initialiser matters, not the value: it registers both readers during static initialisation.
static const bool Registered = RegisterValueReader<GameSoundEffect>(ReadEntry<GameSoundEffect>) &&
                               RegisterValueReader<GameMusic>(ReadEntry<GameMusic>);

void AudioManager::DidInit() {
    CardEntrySfxTrack_ = AddComponent<AudioSource>();
    MainMusicTrack->OutputGroup = AuxMusicTrack->OutputGroup = AudioMixer_->FindGroup("Music");
    SfxTrack->OutputGroup = AudioMixer_->FindGroup("SoundFX");
    Boot();
}

void AudioManager::DidBoot() {
    SoundEffects_ = ClipsByKey(SoundEffectList_);
    Musics_ = ClipsByKey(MusicList_);

    using SettingsChanged = Domain::ISettingsChangedEvent;
    OnMusicChangedEventStream_ = Tamsel::Events::DomainEventsStream::GetStream<SettingsChanged>().Subscribe(
        Bind(this, [this](const Ref<SettingsChanged>& settings) {
            UpdateSettings(settings->SoundFxOn, settings->MusicOn, settings->VibrationOn);
        }));
}

void AudioManager::SetVibrationsManager(const Handle<Tamsel::Plugins::IVibrationsManager>& manager) {
    VibrationsManager_ = manager;
}

void AudioManager::UpdateSettings(bool soundFxOn, bool musicOn, bool vibrationOn) {
    UpdateSoundState(soundFxOn);
    SetMixerVolume("SoundFXVolume", soundFxOn, "Parametro de volume do SFX nao encontrado");
    UpdateMusicState(musicOn);
    SetMixerVolume("MusicVolume", musicOn, "Parametro de volume de musica nao encontrado");
    if (VibrationsManager_) VibrationsManager_->SetEnabled(vibrationOn);
}

void AudioManager::SetMixerVolume(std::string_view parameter, bool on, const char* missingMessage) {
    // 0 decibels leaves the level unchanged and -80 is practically silent. A parameter the mixer
    // rejects is logged, so the remaining settings are still applied.
    if (!AudioMixer_->SetFloat(parameter, on ? 0 : SilentDecibels)) Log::E(this, InvalidOperationError(missingMessage));
}

const Ref<AudioClip>& AudioManager::ClipOf(SoundEffects sound) const {
    const auto found = SoundEffects_.find(sound);
    if (found == SoundEffects_.end()) throw KeyNotFoundError(EnumName(sound) + " has no clip.");
    return found->second;
}

void AudioManager::PlaySound(SoundEffects sound) {
    PlaySfx(ClipOf(sound));
}

void AudioManager::PlaySound(SoundEffects sound, Action<> action) {
    // Throws for a sound without an entry, in which case the action is never scheduled.
    PlaySound(sound);
    CallAfter(ClipOf(sound)->Length, std::move(action));
}

void AudioManager::PlaySfxClip(const Ref<AudioClip>& clip, bool dudaOtherSounds) {
    // Runs before the null check, so a null clip can still be used to cut the playing effects.
    if (dudaOtherSounds) SfxTrack->Stop();
    if (clip) PlaySfx(clip);
}

void AudioManager::PlayMusic(Musics music, bool loop, float fadeTime) {
    const auto found = Musics_.find(music);
    // Unlike a missing effect, missing music is only logged. The return comes before the tracks
    // are touched, so the current music plays on.
    if (found == Musics_.end() || !found->second)
        return Log::E(this, InvalidOperationError("Music audioClip can't be null!"));

    // Set on both tracks, so it holds whichever of them the base manager uses for the new clip.
    MainMusicTrack->Loop = AuxMusicTrack->Loop = loop;
    BaseAudioManager::PlayMusic(found->second, fadeTime);
}

void AudioManager::Duda() {
    DudaMusic();
}

void AudioManager::PlayNextRoletaFlapSfx() {
    PlaySfx(Random::Shared().Pick(RoletaFlapsSfxList_));
}

void AudioManager::PlayNextHomeCarouselFlapSfx() {
    PlaySfx(Random::Shared().Pick(HomeCarouselFlapsSfxList_));
}

void AudioManager::PlayNextCardEntrySfx() {
    CardEntrySfxTrack_->Stop();
    // The qualification is needed because the PlaySound overloads of this class hide those of the
    // base.
    BaseAudioManager::PlaySound(CardEntrySfxTrack_, Random::Shared().Pick(CardEntrySfxList_));
}

void AudioManager::PlayMarathonBonusSfx(int bonusCount) {
    // The count is used as the index: 3 plays the clip at index 3, and 15 is capped to index 11.
    if (bonusCount != 0) PlaySfx(Lists::At(MarathonBonusSfxList_, std::min(bonusCount, HighestMarathonBonus)));
}

void AudioManager::OnValidate(std::vector<std::string>& problems) {
    RequireEachOnce(problems, SoundEffectList_);
    RequireEachOnce(problems, MusicList_);
    // Index 11 must exist, so eleven clips, ending at index 10, are too few; a longer list passes.
    if (Lists::Count(MarathonBonusSfxList_) <= HighestMarathonBonus)
        problems.push_back("MarathonBonusSfxList needs twelve clips.");
}

}  // namespace Velkor::Quillo::Engine
