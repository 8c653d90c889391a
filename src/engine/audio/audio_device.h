#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "base/event.h"
#include "engine/audio/audio_clip.h"

struct Mix_Chunk;

namespace Velkor {

/// The sound card, which stays silent until it is opened. It keeps no time: sources do. A system of the stage.
class AudioDevice final : public virtual Object {
public:
    /// Names one sound for as long as it keeps its channel; 0 is none.
    using Playback = int;

    static AudioDevice& Current();

    ~AudioDevice() override;

    bool Open();
    /// Has opening take the machine for one without a sound card, whatever ALSA finds there, so that a test sees on any
    /// machine what opening does on such a one.
    static void TakeForOneWithoutSoundCard(bool taken);

    Playback Start(const AudioClip& clip, float gain, bool loop);
    void SetGain(Playback playback, float gain);
    void Stop(Playback playback);

    Event<Ref<AudioClip>, float> ClipStarted;

    /// What the decoded sounds that are kept take.
    std::size_t HeldSampleBytes() const;

private:
    static constexpr int ChannelCount = 32;

    /// Null for a file that cannot be decoded.
    Mix_Chunk* SamplesOf(const AudioClip& clip);
    /// Music is too large to keep once nothing plays it; effects are kept.
    void DropIdleLongSamples();
    /// Negative when the sound has lost its channel.
    int ChannelOf(Playback playback) const;

    bool IsOpen_ = false;
    Playback LastPlayback_ = 0;
    std::array<Playback, ChannelCount> Channels_{};
    std::unordered_map<std::string, Mix_Chunk*> Samples_;
};

}  // namespace Velkor
