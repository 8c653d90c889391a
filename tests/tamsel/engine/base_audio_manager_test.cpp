/*
 * Checks which clip is heard after music changes whose fades overlap. The test asks for music
 * several times, letting a short time pass between calls, and then looks at the manager's two
 * tracks once they have settled.
 */
#include "tamsel/engine/base_audio_manager.h"

#include "engine/audio/audio_source.h"
#include "support/engine/stage_fixture.h"

namespace Velkor::Tamsel::Engine {
namespace {

// The using lines make the two tracks readable from the test.
struct Jukebox : BaseAudioManager {
    Ref<AudioClip> BlipClip() const override { return nullptr; }
    bool InitialMusicState() const override { return true; }
    bool InitialSoundState() const override { return false; }
    float InitialMusicVolume() const override { return 0.5f; }
    float InitialSoundVolume() const override { return 1; }

    using BaseAudioManager::AuxMusicTrack;
    using BaseAudioManager::MainMusicTrack;
};

struct BaseAudioManagerTest : StageFixture {
    /// A second of silence.
    Ref<AudioClip> MakeClip(const std::string& name) {
        // The length is passed because the header contains zero bytes, at which a plain C string
        // would end.
        const std::string header(
            "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0", 44);
        WriteAsset("sounds/" + name + ".wav", header + std::string(8000, '\x80'));
        return Assets::Load<AudioClip>(name);
    }
};

TEST_F(BaseAudioManagerTest, TheLastMusicAskedForIsHeardHoweverTheFadesOverlap) {
    const Ref<AudioClip> home = MakeClip("Calm");
    const Ref<AudioClip> round = MakeClip("Lively");
    const Handle<Jukebox> jukebox = GameObject::Create("Audio")->AddComponent<Jukebox>();
    jukebox->Init();
    jukebox->Boot();

    jukebox->PlayMusic(home, 0.1f);
    Advance(0.5);
    jukebox->PlayMusic(round, 0.1f);
    Advance(0.3);
    jukebox->DudaMusic();
    Advance(0.3);
    jukebox->PlayMusic(home, 0.1f);
    // Long enough for every fade of 0.1 s to finish.
    Advance(2);

    EXPECT_EQ(jukebox->MainMusicTrack->Clip, home);
    EXPECT_TRUE(jukebox->MainMusicTrack->IsPlaying());
    // Back at InitialMusicVolume: no unfinished fade may leave the track quieter.
    EXPECT_EQ(jukebox->MainMusicTrack->Volume, 0.5f);
    EXPECT_FALSE(jukebox->AuxMusicTrack->IsPlaying());
}

}  // namespace
}  // namespace Velkor::Tamsel::Engine
