#include "engine/audio/audio_device.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/logging.h"
#include "engine/math/vector.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 512;
/// About six seconds of sound at the device's rate: effects stay under it, music is above.
constexpr std::uint32_t LongestKeptBytes = std::uint32_t{1} << 20;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME));
}

bool isTakenWithoutSoundCard = false;

bool HasSoundCard() {
    if (isTakenWithoutSoundCard) return false;
    int card = -1;
    return snd_card_next(&card) == 0 && card >= 0;
}

/// While the sound library looks for a device, ALSA writes to standard error what it fails to find. On a machine with
/// no sound card at all that is only the search, so for as long as this lives its lines are kept for the log instead.
/// With a card they may tell why it does not play, and ALSA goes on printing them.
class AlsaSearchReports {
public:
    AlsaSearchReports() {
        if (HasSoundCard()) return;
        const std::lock_guard lock(Mutex);
        Current = this;
        snd_lib_error_set_handler(&Keep);
    }
    AlsaSearchReports(const AlsaSearchReports&) = delete;
    AlsaSearchReports& operator=(const AlsaSearchReports&) = delete;
    ~AlsaSearchReports() {
        const std::lock_guard lock(Mutex);
        if (Current != this) return;
        snd_lib_error_set_handler(nullptr);
        Current = nullptr;
    }

    std::vector<std::string> Take() {
        const std::lock_guard lock(Mutex);
        return std::exchange(Lines_, {});
    }

private:
    /// The same line as ALSA's own report.
    static void Keep(const char* file, int line, const char* function, int error, const char* format, ...) {
        std::va_list arguments;
        va_start(arguments, format);
        std::array<char, 512> message{};
        std::vsnprintf(message.data(), message.size(), format, arguments);
        va_end(arguments);
        std::string text =
            std::string("ALSA lib ") + file + ":" + std::to_string(line) + ":(" + function + ") " + message.data();
        if (error != 0) text += std::string(": ") + snd_strerror(error);
        const std::lock_guard lock(Mutex);
        // The search tries each name of a device in turn, and most fail for the same reason.
        if (Current && std::ranges::find(Current->Lines_, text) == Current->Lines_.end()) {
            Current->Lines_.push_back(std::move(text));
        }
    }

    static inline std::mutex Mutex;
    static inline AlsaSearchReports* Current = nullptr;
    std::vector<std::string> Lines_;
};

}  // namespace

AudioDevice& AudioDevice::Current() {
    return Stage::Current().System<AudioDevice>();
}

AudioDevice::~AudioDevice() {
    if (!IsOpen_) return;
    Mix_HaltChannel(-1);
    for (const auto& [file, samples] : Samples_) Mix_FreeChunk(samples);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::TakeForOneWithoutSoundCard(bool taken) {
    isTakenWithoutSoundCard = taken;
}

bool AudioDevice::Open() {
    if (IsOpen_) return true;
    AlsaSearchReports search;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    IsOpen_ = hasDriver && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0;
    for (const std::string& line : search.Take()) Log::V(this, line);
    if (!IsOpen_) {
        Log::I(this, std::string("Playing without sound: ") + SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(ChannelCount);
    Stage::Current().PauseChanged.Add(Bind(this, [](bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }));
    return true;
}

AudioDevice::Playback AudioDevice::Start(const AudioClip& clip, float gain, bool loop) {
    if (IsOpen_) DropIdleLongSamples();
    Mix_Chunk* samples = IsOpen_ ? SamplesOf(clip) : nullptr;
    const int channel = samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    Mix_Volume(channel, MixerVolume(gain));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    if (Stage::Current().IsPaused()) Mix_Pause(channel);
    return Channels_[channel] = ++LastPlayback_;
}

void AudioDevice::SetGain(Playback playback, float gain) {
    if (const int channel = ChannelOf(playback); channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void AudioDevice::Stop(Playback playback) {
    if (const int channel = ChannelOf(playback); channel >= 0) Mix_HaltChannel(channel);
}

Mix_Chunk* AudioDevice::SamplesOf(const AudioClip& clip) {
    const auto [entry, isNew] = Samples_.try_emplace(clip.File.string());
    if (!isNew) return entry->second;
    entry->second = Mix_LoadWAV(clip.File.c_str());
    if (!entry->second) Log::E(this, FormatError(clip.Name + ": " + Mix_GetError()));
    return entry->second;
}

void AudioDevice::DropIdleLongSamples() {
    // Only this thread starts a channel, so samples that no channel plays now stay unplayed.
    std::erase_if(Samples_, [](const auto& entry) {
        Mix_Chunk* samples = entry.second;
        if (!samples || samples->alen <= LongestKeptBytes) return false;
        for (int channel = 0; channel < ChannelCount; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples) return false;
        }
        Mix_FreeChunk(samples);
        return true;
    });
}

std::size_t AudioDevice::HeldSampleBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, samples] : Samples_) bytes += samples ? samples->alen : 0;
    return bytes;
}

int AudioDevice::ChannelOf(Playback playback) const {
    const auto found = std::ranges::find(Channels_, playback);
    return playback == 0 || found == Channels_.end() ? -1 : static_cast<int>(found - Channels_.begin());
}

}  // namespace Velkor
