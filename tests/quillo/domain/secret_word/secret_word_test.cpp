/*
 * Plays the secret word mode through its guesses, its letter reveals and the offer of categories
 * before a round. The fixture sets up a mode, a reveal configuration and a match whose word sits
 * at position 100 of 200. Guesses are made by position, classed by their distance and passed to
 * the match, which keeps counts and the best on each side.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/domain/secret_word/secret_word_tooltip_settings.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace testing;
using namespace Domain::Samples;

class SecretWord : public Test {
protected:
    // The text is the same each time, so just the position decides the class. It begins with an
    // accented letter on purpose, as one test reads the first letter.
    Ref<Guess> GuessAt(int position) const { return New<Guess>(Mode, "édam", position, 100, 200); }

    Ref<PowerUpLetterRevealConfig> Reveal =
        New<PowerUpLetterRevealConfig>(New<Custo>(CustoType::Gems, 10), 5, PowerupType::DicaPalavraSecreta);
    // The limits 5 and 20 are percentages of the 200 words, so Near reaches 10 positions from the
    // word and OnTheWay reaches 40.
    Ref<SecretWordGameMode> Mode = New<SecretWordGameMode>(GameMode::SecretWord, 1, 5.0f, 20.0f, Reveal);
    SecretWordPartida Match{Category("Fruit"), English(), 200, New<SecretWordResposta>("KIWI", 100), Reveal, {}};
};

TEST_F(SecretWord, AGuessOnAThresholdFallsIntoTheCloserClass) {
    using enum GuessStatus;
    // Distance 10 at position 90 is still Near and 11 at 111 is not; 40 at position 60 is OnTheWay
    // and 41 at 141 is Far.
    for (const auto& [position, status] : {std::pair{141, Far},
                                           {60, OnTheWay},
                                           {111, OnTheWay},
                                           {90, Near},
                                           {101, Near},
                                           {100, Correct},
                                           {-1, Invalid}}) {
        EXPECT_EQ(GuessAt(position)->Status, status) << position;
    }
    // The sign of the distance tells the side. The first letter must be taken as a whole character
    // and put in upper case, since it takes more than one byte in UTF-8.
    EXPECT_EQ(std::tuple(GuessAt(90)->Distance, GuessAt(90)->FirstLetter()), std::tuple(-10, "É"));
    // An invalid guess drops its text and reports -1 as its distance, so the status has to be
    // checked before that number is used.
    EXPECT_EQ(std::tuple(GuessAt(-1)->Distance, GuessAt(-1)->Text), std::tuple(-1, ""));
}

// Above the word, 93 wins with -7 over 91 with -9, although the latter comes later. Below it, 130
// replaces 190. The correct guess is also counted as near, which makes three.
TEST_F(SecretWord, KeepsTheClosestGuessOnEachSide) {
    for (const int position : {93, 91, 190, 130, 100})
        Match.UpdateGuesses(GuessAt(position), GuessAt(position)->Status);
    EXPECT_EQ(Match.BestGuesses.At(Posicao::Acima)->Distance, -7);
    EXPECT_EQ(Match.BestGuesses.At(Posicao::Abaixo)->Distance, 30);
    EXPECT_EQ(Match.BestGuesses.At(Posicao::Centro)->Status, GuessStatus::Correct);
    EXPECT_EQ(std::tuple(Match.TotalGuesses, Match.NearGuesses, Match.OnTheWayGuesses, Match.FarGuesses),
              std::tuple(5, 3, 1, 1));
}

TEST_F(SecretWord, RevealsGetDearerWithEachPaidUse) {
    using enum CustoType;
    // The free use does not raise the price: the original 10 gems follow. Each paid use then adds
    // the configured 5 and the cost is in coins.
    Match.PowerUpLetterReveal->Custo->MakeFree();
    for (const auto& expected : {std::pair{Free, 0}, {Gems, 10}, {Coins, 15}, {Coins, 20}}) {
        // Read anew in each turn, because a use may change or replace the cost.
        const auto cost = Match.PowerUpLetterReveal->Custo;
        EXPECT_EQ(std::pair(cost->Tipo(), cost->Valor()), expected);
        Match.UsarPowerUpRevealLetters();
    }
    EXPECT_EQ(Match.PowerUpsUsados, 4);
    // The price rises in the match alone; the configuration must keep its 10 for other matches.
    EXPECT_EQ(Reveal->Custo->Valor(), 10);
}

// With 2 letters known the reveal reaches 3. The next call passes 0, yet goes on to 4 from its own
// memory, and there it stops, as the word has 4 letters.
TEST_F(SecretWord, RevealsGoOnFromTheLettersThatAreKnown) {
    PowerUpLetterReveal reveal(Reveal);
    EXPECT_EQ(reveal.GetLettersToReveal(2, 4), 3);
    EXPECT_TRUE(reveal.TemLetrasParaRevelar);
    EXPECT_EQ(reveal.GetLettersToReveal(0, 4), 4);
    EXPECT_FALSE(reveal.TemLetrasParaRevelar);
    EXPECT_EQ(reveal.GetLettersToReveal(0, 4), 4);
}

TEST(SecretWordOffer, StaysUntilClearedAndNeverHoldsAnUnknownCategory) {
    SecretWordRodadaSetup setup(
        English(), New<SecretWordConteudo>(std::vector<Ref<Categoria>>{nullptr, Category("a"), Category("b")}));
    ASSERT_TRUE(setup.SortearOpcoesDaRodada(3));
    const auto offer = setup.CategoriasSorteadas;
    // Three are asked for but just two usable categories exist, so one repeats and the null is
    // left out.
    EXPECT_THAT(offer, AllOf(SizeIs(3), Each(Ne(nullptr))));
    // A second draw must keep the offer that is already there. Clearing moves it to the swapped
    // ones, which is why they are compared with the copy taken earlier.
    setup.SortearOpcoesDaRodada(3);
    setup.LimpaCategoriasSalvas();
    EXPECT_EQ(setup.CategoriasTrocadas, offer);
    EXPECT_THAT(setup.CategoriasSorteadas, IsEmpty());

    // With nothing but a null left the draw reports failure and offers nothing, instead of
    // repeating null.
    setup.Content->Categorias = {nullptr};
    EXPECT_FALSE(setup.SortearOpcoesDaRodada(3));
    EXPECT_THAT(setup.CategoriasSorteadas, IsEmpty());
}

TEST(SecretWordTooltip, ShowsEverMoreRarely) {
    SecretWordTooltipSettings settings;
    std::vector<int> shown;
    // The counter runs from 0 to 259. The gaps widen from 15 to about 25 and then to 50, and 0
    // itself shows nothing.
    for (; settings.SubmitCounter < 260; settings.AddSubmit()) {
        if (settings.CanShowHintTooltip()) shown.push_back(settings.SubmitCounter);
    }
    EXPECT_THAT(shown, ElementsAre(15, 30, 50, 75, 100, 150, 200, 250));
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
