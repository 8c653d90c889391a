/*
 * Covers the two halves of a consensus game: drawing a category with a letter for each round, and
 * keeping score in a match. The draw tests build a setup from a list of categories and follow it
 * over repeated draws. The match tests share one three-word match and change it through its words,
 * its energy and its power-ups, then read the results that the match works out from them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace testing;
using namespace Domain::Samples;

// Wraps each plain entry in a reference of its own, so tests can write categories as nested
// braces, including entries whose category is null.
ConsensusRodadaSetup SetupOf(const std::vector<ConsensusCategoria>& categories) {
    return {English(), New<ConsensusConteudo>(Lists::Select(
                           categories, [](const auto& entry) { return New<ConsensusCategoria>(entry); }))};
}

// The words are worth 10, 20 and 30, so a total tells which of them were counted: 40 can only be
// the first and third.
Ref<ConsensusPartida> MatchOfThreeWords() {
    const std::vector words{New<PalavraConsensus>("APPLE", 5, "AP", 10, 0),
                            New<PalavraConsensus>("APRICOT", 7, "AP", 20, 1),
                            New<PalavraConsensus>("ACAI", 4, "AC", 30, 2)};
    return New<ConsensusPartida>(English(), IdOf("match"), Category("Fruit"), words, 1, SceneAnalyticsIdentifier(),
                                 TipoPartidaAnalyticsIdentifier());
}

TEST(ConsensusDraw, EachCycleHoldsEveryPairAndAlternatesCategories) {
    auto setup = SetupOf({{Category("a"), {"X", "Y"}}, {nullptr, {"X"}}, {Category("b"), {"X", "Z"}}});
    // Two categories with two letters make four pairs, and the null category adds none. Four draws
    // use them up and the next cycle starts again from all four. Alternation is checked within a
    // cycle, as either category may open it.
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::vector<std::string> pairs;
        std::string order;
        for (int i = 0; i < 4; ++i) {
            const auto rodada = setup.SortearRodada();
            pairs.push_back(rodada->Categoria->Nome + rodada->Letra);
            order += rodada->Categoria->Nome;
        }
        EXPECT_THAT(pairs, UnorderedElementsAre("aX", "aY", "bX", "bZ"));
        EXPECT_THAT(order, AnyOf("abab", "baba"));
    }
}

TEST(ConsensusDraw, EndsWhenTheContentHasNoPair) {
    // One entry has a category without letters, the other a letter without a category; neither
    // makes a pair.
    auto setup = SetupOf({{Category("a"), {}}, {nullptr, {"X"}}});
    EXPECT_FALSE(setup.CanDraw());
    EXPECT_THROW(setup.SortearRodada(), InvalidOperationError);
}

TEST(ConsensusMatch, ScoresOnlyTheWordsThatWereHit) {
    const auto match = MatchOfThreeWords();
    EXPECT_EQ(match->Palavras[0]->Texto(), "");
    match->Palavras[0]->Revelar(true);
    match->Palavras[2]->Revelar(true);
    EXPECT_EQ(match->Palavras[0]->Texto(), "APPLE");
    // A word not yet uncovered is already listed among the wrong ones.
    EXPECT_THAT(match->PalavrasErradas(), ElementsAre(match->Palavras[1]));
    EXPECT_FALSE(match->PartidaFinalizada());

    match->Palavras[1]->Revelar(false);
    // The first uncovering decides: having been shown as missed, this word earns nothing from a
    // later hit, and the score stays at 10 + 30.
    match->Palavras[1]->Revelar(true);
    EXPECT_EQ(match->Pontuacao(), 40);
    EXPECT_TRUE(match->PartidaFinalizada() && match->PlayerDesistiu() && !match->PlayerWon());
    // With no covered word left, both lookups answer -1 in place of an index.
    EXPECT_EQ(std::pair(match->RevealLetter(), match->RevealSize()), std::pair(-1, -1));
}

TEST(ConsensusMatch, EndsWhenTheEnergyRunsOut) {
    const auto match = MatchOfThreeWords();
    match->ConsumirEnergia();
    match->ConsumirEnergia();
    EXPECT_EQ(match->EnergiaRestante, 0);
    // Running out ends the match with all words still covered, and is kept apart from giving up.
    EXPECT_TRUE(match->PartidaFinalizada() && !match->PlayerDesistiu());
}

TEST(ConsensusMatch, PowerUpsSkipWhatIsUncovered) {
    const auto match = MatchOfThreeWords();
    match->Palavras[0]->Revelar(true);
    match->Palavras[1]->RevealSize("{0} letters");
    // A size already shown is not overwritten by a second request.
    match->Palavras[1]->RevealSize("{0}!");
    EXPECT_EQ(match->Palavras[1]->TextoTamanho, "7 letters");
    // Word 0 is uncovered and word 1 already shows its size, so a letter goes to index 1 and a
    // size to index 2. The counts below follow the same rule: two words can still take a letter,
    // one a size.
    EXPECT_EQ(std::pair(match->RevealLetter(), match->RevealSize()), std::pair(1, 2));
    EXPECT_EQ(std::pair(match->RevelarLetrasRestantes(), match->RevelarTamanhoRestantes()), std::pair(2, 1));

    for (const auto type : {PowerupType::PowerupConsensusSize, PowerupType::Dica}) {
        match->UsarPowerUp(New<PowerUp>(New<Custo>(CustoType::Coins, 1), type));
    }
    // Only the size power-up is counted here; the Dica one does not raise the hint count.
    EXPECT_EQ(std::pair(match->PowerUpsHintUsados, match->PowerUpsSizeUsados), std::pair(0, 1));
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
