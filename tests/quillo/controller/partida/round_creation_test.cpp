/*
 * Checks the draw of decoy categories as a plain function, then the letter wheel as the player
 * meets it. WheelTest builds the wheel from its template around a RodadaSetup and turns it with
 * simulated swipes. A flick makes the round draw its letter, and once the wheel has landed, the
 * segment under the marker has to agree with that letter. Landings counts the wheel's callbacks,
 * so a landing that is missed or reported twice shows up.
 */
#include <set>

#include "base/random.h"
#include "engine/scene/time.h"
#include "quillo/controller/partida/letter_selection/roullete_controller.h"
#include "quillo/controller/partida/round_setup/category_holder_controller.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "support/domain/samples.h"
#include "support/engine/input_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;

TEST(Decoys, NeverShowTheCategoryItselfAndRepeatOnlyWhenTheyHaveRunOut) {
    constexpr int Wanted = 7;
    for (const int available : {14, 8, 5, 2}) {
        CategoryList all = Samples::Categories("c", available);
        // Two themes may list one category.
        all.push_back(Samples::Category("c1"));
        std::set<std::string> names;
        const CategoryList decoys = DrawDecoys(all, all[0], Wanted);
        for (const auto& decoy : decoys) names.insert(decoy->Nome);
        EXPECT_EQ(decoys.size(), Wanted);
        // The category itself and the second "c1" add no name. With 5 available, four names are
        // left for seven decoys, so names must repeat; with 14 there are thirteen, and all seven
        // differ.
        EXPECT_EQ(names.size(), std::min(Wanted, available - 1));
        EXPECT_FALSE(names.contains("c0"));
    }
    // Nothing but the category itself is left to draw from, yet the full number must still come
    // back.
    const CategoryList alone = Samples::Categories("c", 1);
    EXPECT_EQ(DrawDecoys(alone, alone[0], Wanted).size(), Wanted);
}

class Silence : public Engine::IAudioManager {
public:
    void PlaySound(Engine::SoundEffects) override {}
    void PlaySound(Engine::SoundEffects, Action<>) override {}
    void PlaySfxClip(const Ref<AudioClip>&, bool) override {}
    void PlayMusic(Engine::Musics, bool, float) override {}
    void Duda() override {}
    void PlayNextRoletaFlapSfx() override {}
    void PlayNextHomeCarouselFlapSfx() override {}
    void PlayNextCardEntrySfx() override {}
    void PlayMarathonBonusSfx(int) override {}
};

class WheelTest : public InputFixture {
protected:
    void Build(int letterCount, const std::string& tuning = "{}") {
        for (int i = 0; i < letterCount; ++i) Letters.emplace_back(1, static_cast<char>('A' + i));
        const auto content = Samples::ContentUpdate(Samples::Categories("c", 8))->ToLanguageContent();
        content->Letras = Letters;
        // The lambda shuffles its own copy. Letters keeps its order, which LetterAtTheMarker
        // relies on to turn a segment number into a letter.
        const LetterSource shuffled = [letters = Letters]() mutable {
            Random::Shared().Shuffle(letters);
            return letters;
        };
        const auto pools = New<RodadaConteudo>(Samples::English(), content, New<LocalCategoryInfoMap>(), shuffled);
        Round = New<RodadaSetup>(pools, 1, 1, false, [] {}, false, DificuldadeCategoria::Unknown);

        Root->AddComponent<CanvasScaler>();
        Wheel = Show(R"(
name: Area
children:
  - {name: Text, CanvasGroup: {}}
  - use: templates/letter_selection/wheel
    RoulleteDistanceController: {SafeAreaRectTransform: "@Area"}
    RoulleteVfx: {InstructionText: "@Text", SlowFeedbackText: "@Text"}
    RoulleteController: )" +
                     tuning)
                    ->GetComponentInChildren<RoulleteController>();
        Wheel->Setup(Round, Audio, [this] { ++Landings; });
    }

    /// Along the top of the wheel, in canvas units; to the right turns it clockwise.
    void Swipe(float distance, int frames) {
        const Vector2 from = LocalToScreen(Wheel, {-distance / 2, 250});
        DragBy(from, LocalToScreen(Wheel, {distance / 2, 250}) - from, frames);
        Release();
    }

    std::string LetterAtTheMarker() const {
        // With 26 letters an angle of 90 gives 6.5 segments, which rounds to 7, the letter H. An
        // angle of 358 rounds to 26, which the remainder brings back to 0, the letter A.
        const float segments = Wheel->FindChild("Disc")->GetTransform()->Angle() / 360 * Letters.size();
        return Letters[std::lround(segments) % Letters.size()];
    }

    const Ref<Silence> Audio = New<Silence>();
    std::vector<std::string> Letters;
    Ref<RodadaSetup> Round;
    Handle<RoulleteController> Wheel;
    int Landings = 0;
};

TEST_F(WheelTest, EveryFlickLandsOnTheDrawnLetterWithinTwoToFourSeconds) {
    Build(26);
    for (int spin = 0; spin < 60; ++spin) {
        SCOPED_TRACE(spin);
        // Even spins go right and odd ones left, over 120 to 415 units in 1 to 11 frames, so that
        // speeds and directions are mixed.
        Swipe((spin % 2 == 0 ? 1 : -1) * (120 + spin * 5.f), 1 + spin % 11);
        const float released = Time::Now();
        while (Landings == spin && Time::Now() - released < 10) Step();
        // The extra tenth of a second on either side leaves room for whole frames. A wheel that
        // never lands leaves the loop after ten seconds and fails here.
        EXPECT_NEAR(Time::Now() - released, 3, 1.1);
        Advance(5);
        // Checked only after five more seconds, so that a second landing of the same spin would be
        // counted too. The loop above needs the count to match the spin number.
        ASSERT_EQ(Landings, spin + 1);
        EXPECT_EQ(LetterAtTheMarker(), Round->Letra);
        Wheel->ResetInteraction();
    }
}

TEST_F(WheelTest, ASlowTurnDrawsNothingAndASpinningWheelCannotBeCaught) {
    Build(21);
    // About 2 units a frame, against 75 in the flick below.
    Swipe(200, 90);
    Advance(5);
    EXPECT_EQ(Round->Letra, "");

    Swipe(300, 4);
    // Read while the wheel still turns: the letter is settled when the flick is released, not when
    // the wheel lands.
    const std::string drawn = Round->Letra;
    Advance(0.5f);
    Swipe(-300, 4);
    Advance(10);
    EXPECT_EQ(Landings, 1);
    EXPECT_EQ(Round->Letra, drawn);
}

TEST_F(WheelTest, ALandingWhoseSpeedBecomesExactlyZeroEndsToo) {
    // A speed of 4 that loses exactly a quarter in each step.
    Build(3, "{ClampedSpeed: 4, MinAngularSpeed: 100, Friction: 4.166667, FrictionMultiplierIndex: 1000}");
    Swipe(300, 4);
    Advance(10);
    EXPECT_EQ(Landings, 1);
    EXPECT_EQ(LetterAtTheMarker(), Round->Letra);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
