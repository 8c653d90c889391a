/*
 * Plays generated silent WAV files through the audio layer and checks timing, volume, memory and
 * logging, frame by simulated frame. A string parameter names the SDL driver, so the cases of the
 * shared fixture run both where the device opens and where it fails, and playback must last
 * equally long in both. A derived fixture narrows this to the working device and reads the mixer's
 * channels directly. The ALSA fixture instead opens the device against an empty configuration.
 * Driver choice lives in process-wide environment variables, so each fixture sets them before the
 * device opens and puts "dummy" back when it ends.
 */
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "base/console.h"
#include "base/files.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/engine/stage_fixture.h"

namespace Velkor {
namespace {

// Writes the lowest byte first, as RIFF fields need: 8000 is 0x1F40, so four bytes of it are 40 1F
// 00 00. The count must not exceed 4, since shifting a 32-bit value by 32 is undefined.
std::string Bytes(std::uint32_t value, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

/// Silence, in 8-bit mono at 8 kHz.
std::string Wave(float seconds) {
    // One sample is one byte here, so 0.25 seconds give 2000 bytes.
    const auto size = static_cast<std::uint32_t>(seconds * 8000);
    // In order: PCM, one channel, the sample rate, bytes per second, bytes per sample frame, bits
    // per sample. Together they fill the 16 bytes that the chunk header announces.
    const std::string format = Bytes(1, 2) + Bytes(1, 2) + Bytes(8000, 4) + Bytes(8000, 4) + Bytes(1, 2) + Bytes(8, 2);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Unsigned 8-bit samples rest at 0x80, so zeros would not be
    // silence.
    return "RIFF" + Bytes(size + 36, 4) + "WAVEfmt " + Bytes(16, 4) + format + "data" + Bytes(size, 4) +
           std::string(size, '\x80');
}

/// Runs without a device, and with one that plays to nowhere.
class AudioTest : public StageFixture, public testing::WithParamInterface<const char*> {
protected:
    AudioTest() {
        // SDL reads the variable when its audio starts, so it has to be set before the device is
        // opened.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        EXPECT_EQ(Audio::OpenDevice(), GetParam() == std::string("dummy"));
        WriteAsset("sounds/SampleShort.wav", Wave(0.25f));
        WriteAsset("sounds/SampleLong.wav", Wave(1));
        Source = Spawn<AudioSource>("AudioSource: SampleShort");
    }
    // As every test begins.
    ~AudioTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Handle<AudioSource> Source;
};

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("absent", "dummy"));

TEST_P(AudioTest, SoundsTakeTheirTimeOverlapAndLoop) {
    EXPECT_FLOAT_EQ(Source->Clip->Length, 0.25f);
    // The one-second clip overlaps the source's own 0.25 seconds. At 0.9 only the longer one can
    // keep the source playing, and at 1.1 both are over.
    Source->PlayOneShot(Assets::Load<AudioClip>("sounds/SampleLong"));
    Source->Play();
    Advance(0.9);
    EXPECT_TRUE(Source->IsPlaying());
    Advance(0.2);
    EXPECT_FALSE(Source->IsPlaying());

    Source->Play();
    // Looping is switched on after the start and must still hold: three seconds are twelve lengths
    // of the clip.
    Source->Loop = true;
    Advance(3);
    EXPECT_TRUE(Source->IsPlaying());
    // Stop has to end the one-shot as well as the loop beneath it.
    Source->PlayOneShot(Source->Clip);
    Source->Stop();
    EXPECT_FALSE(Source->IsPlaying());

    WriteAsset("sounds/SampleBroken.wav", "RIFF");
    EXPECT_THROW(Assets::Load<AudioClip>("SampleBroken"), FormatError);
}

TEST_P(AudioTest, MixerGroupsScaleTheirSources) {
    const auto mixer = New<AudioMixer>(std::vector<std::string>{"Music"});
    std::vector<float> gains;
    Audio::ClipStarted().Add([&](const Ref<AudioClip>&, float gain) { gains.push_back(gain); });
    Source->OutputGroup = mixer->FindGroup("Music");
    Source->Volume = 0.5f;
    Source->Play();
    // At -80 the group's gain counts as zero, so the second start reports 0.5 * 0. The parameter
    // is the group's name followed by "Volume", and with no group called "Voice" the next call
    // returns false.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
    EXPECT_FALSE(mixer->SetFloat("VoiceVolume", 0));
    Source->Play();
    EXPECT_EQ(gains, (std::vector{0.5f, 0.f}));
}

/// With a device only, where sounds play.
class AudioDeviceTest : public AudioTest {};

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest, testing::Values("dummy"));

TEST_P(AudioDeviceTest, APlayingSoundTakesItsSourcesAndGroupsVolumeAsTheyChange) {
    const auto mixer = New<AudioMixer>(std::vector<std::string>{"Music"});
    Source->OutputGroup = mixer->FindGroup("Music");
    // Long enough that the device, on its own clock, plays it still as the frames below run.
    Source->Clip = Assets::Load<AudioClip>("sounds/SampleLong");
    Source->Play();
    // Looped once it plays, so that it starts again when it ends.
    Source->Loop = true;
    // The volume of the one channel that plays, on the device's scale.
    const auto played = [] {
        // Collecting a list also checks the number of channels: a second one still playing would
        // make the comparison fail.
        std::vector<int> volumes;
        // Passing -1 asks for the number of channels without changing it, and Mix_Volume below
        // likewise only reads.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
        }
        return volumes;
    };
    Advance(0.1);
    EXPECT_EQ(played(), std::vector{MIX_MAX_VOLUME});
    Source->Volume = 0.5f;
    Advance(0.1);
    EXPECT_EQ(played(), std::vector{MIX_MAX_VOLUME / 2}) << "the source's volume";
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80));
    Advance(0.1);
    EXPECT_EQ(played(), std::vector{0}) << "the group silent";
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 0));
    // This brings the total to 1.1 seconds, past the end of the one-second clip, so the volume
    // must also reach the repeated playback.
    Advance(0.8);
    EXPECT_EQ(played(), std::vector{MIX_MAX_VOLUME / 2}) << "the group back, and the sound started again";
}

TEST_P(AudioTest, MusicIsLetGoOfOnceNothingPlaysItAndEffectsAreKept) {
    WriteAsset("sounds/SampleMusic.wav", Wave(10));
    const Handle<AudioSource> music = Spawn<AudioSource>("AudioSource: SampleMusic");
    const AudioDevice& device = AudioDevice::Current();
    music->Loop = true;
    music->Play();
    Source->Play();
    Advance(0.5);
    // The effect lasts 0.25 seconds and has ended by now, so it is started again before the bytes
    // are counted.
    Source->Play();
    const std::size_t both = device.HeldSampleBytes();
    if (GetParam() == std::string("absent")) {
        EXPECT_EQ(both, 0u);
        return;
    }
    // The file holds only 80,000 bytes of samples, so passing 1 MiB shows that the converted
    // samples are what is counted.
    EXPECT_GT(both, std::size_t{1} << 20) << "Ten seconds at the device's rate, and the effect.";

    music->Stop();
    // No frame runs between the stop and the checks, so the music must be released by one of these
    // two calls. What stays above zero is the effect.
    Source->Play();
    EXPECT_GT(device.HeldSampleBytes(), 0u);
    EXPECT_LT(device.HeldSampleBytes(), std::size_t{1} << 20);
    music->Play();
    EXPECT_EQ(device.HeldSampleBytes(), both);
}

/// A machine without a sound card, as ALSA sees it on any machine: no card, and a configuration that names no device.
class AlsaTest : public StageFixture {
protected:
    AlsaTest() {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        Files::Write(Configuration_.Path() / "asound.conf", "");
        setenv("ALSA_CONFIG_PATH", (Configuration_.Path() / "asound.conf").c_str(), 1);
        AudioDevice::TakeForOneWithoutSoundCard(true);
    }
    // The body runs before the members are destroyed, so the folder with the configuration still
    // exists while ALSA is turned away from it.
    ~AlsaTest() override {
        AudioDevice::TakeForOneWithoutSoundCard(false);
        unsetenv("ALSA_CONFIG_PATH");
        // ALSA keeps the configuration that it read until it is told to forget it.
        snd_config_update_free_global();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

private:
    TemporaryFolder Configuration_;
};

TEST_F(AlsaTest, WithoutASoundCardTheSearchForOneIsLoggedAndLaterReportsStillPrint) {
    ConsoleCapture console;
    // ALSA prints its errors to stderr by default. The capture must stay empty because the
    // search's reports go to the console log instead.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<std::string> logged = console.TakeInfos();
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("Playing without sound: ALSA")));
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("ALSA lib pcm.c")));
    // A set drops repeats, so equal sizes mean that no line was logged twice.
    EXPECT_EQ(std::set(logged.begin(), logged.end()).size(), logged.size());

    // Once the search is over, an ALSA error raised by other code must reach stderr again.
    testing::internal::CaptureStderr();
    snd_pcm_t* pcm = nullptr;
    EXPECT_LT(snd_pcm_open(&pcm, "nowhere", SND_PCM_STREAM_PLAYBACK, 0), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Unknown PCM nowhere"));
}

}  // namespace
}  // namespace Velkor
