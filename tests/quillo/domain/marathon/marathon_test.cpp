/*
 * Checks how the marathon mode draws its rounds, scores them and ages as a timed event. The draw
 * tests build a setup through one fixture helper, then draw from it directly or through a match,
 * and the setup's callback leaves what was reported in a fixture field. The score and event tests
 * stand alone; the event one moves a virtual clock by hand, so its limits are hit exactly and
 * without waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace testing;
using namespace Domain::Samples;

using Letters = std::vector<std::string>;

class MarathonDraw : public Test {
protected:
    // The easy pool is fixed to letter B and category c2 whatever the test passes in, which makes
    // the first word predictable even though the draw order is otherwise left open. The weights
    // are looked up under "en", so the content must be in that language or at() throws.
    Ref<MarathonRodadaSetup> Prepare(const std::vector<Ref<Categoria>>& categories, const Letters& letters) {
        const auto content = ContentUpdate(categories)->ToLanguageContent();
        const auto weights = New<CategoriesConfig>()->Setup({content})->CategoriesLocalInfoPerLanguage.at("en");
        const auto easy = New<MarathonConteudo>(letters, Letters{"B"}, std::vector{IdOf("c2")}, "en");
        return New<MarathonRodadaSetup>(English(), content, easy, weights,
                                        [this](const std::string& language, const std::vector<Ref<Categoria>>& drawn) {
                                            // Each report overwrites the one before it, so a test
                                            // sees the last call and not a history.
                                            Recorded = {language, drawn};
                                        });
    }

    std::pair<std::string, std::vector<Ref<Categoria>>> Recorded;
};

// Three letters and three categories are used up in exactly three words, so a cycle that repeated
// one would lack another. Order within a cycle is not checked, except that the very first word
// must be the easy pair.
TEST_F(MarathonDraw, BeginsWithTheEasyOnesAndGoesThroughAllInEachCycle) {
    const auto setup = Prepare(Categories("c", 3), {"A", "B", "C"});
    for (int cycle = 0; cycle < 3; ++cycle) {
        Letters letters;
        Letters categories;
        for (int word = 1; word <= 3; ++word) {
            const auto rodada = setup->SortearRodada(word, false);
            letters.push_back(rodada->Letra);
            categories.push_back(rodada->Categoria->Nome);
        }
        EXPECT_THAT(letters, UnorderedElementsAre("A", "B", "C"));
        EXPECT_THAT(categories, UnorderedElementsAre("c0", "c1", "c2"));
        if (cycle == 0) EXPECT_EQ(letters[0] + categories[0], "Bc2");
    }
}

// The first word is B with c2 from the easy pool. Passing true for the second draw must keep both
// and move just the number, from 1 to 2.
TEST_F(MarathonDraw, AWrongAnswerKeepsTheWordAndIsRecordedOnce) {
    MarathonPartida run(Prepare(Categories("c", 3), {"A", "B"}), TimeSpan::FromSeconds(60), {}, nullptr, {}, {});
    EXPECT_EQ(run.PlayerScore->PontuacaoLevel, MarathonScore::PontuacaoAdicionalLevel::Level0);
    run.SortearNovaRodada(1, false);
    run.SortearNovaRodada(2, true);
    EXPECT_EQ(std::tuple(run.RodadaAtual->Numero, run.RodadaAtual->Letra, run.RodadaAtual->Categoria->Nome),
              std::tuple(2, "B", "c2"));
    run.AtualizarLocalInfoCategoriasSorteadas();
    // Two rounds were drawn but one category was in play, so the report holds it a single time.
    EXPECT_EQ(Recorded, std::pair(std::string("en"), std::vector{run.RodadaAtual->Categoria}));
}

TEST_F(MarathonDraw, EndsWhenTheContentOffersNothing) {
    for (const auto& setup : {Prepare({}, {"A"}), Prepare(Categories("c", 3), {})}) {
        EXPECT_FALSE(setup->CanDraw());
        // The loop allows two draws because the easy pool may still serve the first word; the
        // throw may come from either.
        EXPECT_THROW(for (int word = 1; word < 3; ++word) setup->SortearRodada(word, false), InvalidOperationError);
    }
}

// With all weights at zero a purely weighted pick would have nothing to choose from, yet a
// category must still come out.
TEST_F(MarathonDraw, StillHasCategoriesWhenNoneHasAnyWeight) {
    const auto setup = Prepare(Categories("light", 2, 0), {"A"});
    EXPECT_TRUE(setup->CanDraw());
    EXPECT_THAT(setup->SortearRodada(1, false)->Categoria->Nome, StartsWith("light"));
}

TEST(MarathonScore, TheBonusLevelRisesEveryTwoPoints) {
    using enum MarathonScore::PontuacaoAdicionalLevel;
    // The level is half the bonus rounded down, capped at Level4: 3 gives Level1, 7 gives Level3,
    // and 50 stays at Level4.
    for (const auto& [bonus, level] :
         {std::pair{1, Level0}, {2, Level1}, {3, Level1}, {4, Level2}, {7, Level3}, {8, Level4}, {50, Level4}}) {
        EXPECT_EQ(MarathonScore(0, 0, bonus).PontuacaoLevel, level) << bonus;
    }
    MarathonScore score(10, 1);
    score.AddScore(5);
    // Adding zero is refused and leaves the total alone, so it remains 10 + 5 = 15.
    EXPECT_THROW(score.AddScore(0), ArgumentError);
    EXPECT_EQ(score.Pontuacao, 15);
}

TEST(MarathonEvent, BecomesFreeAndThenStaleWithTime) {
    // Declared before the events, which are handed no clock, so that their time spans are measured
    // on this one.
    VirtualClock clock;
    const auto hour = TimeSpan::FromHours(1);
    const auto cost = New<Custo>(CustoType::Gems, 5);
    const Marathon running(MarathonResumoStatus::Jogavel, hour * 2, cost, hour, New<MarathonRanking>(), nullptr);
    Marathon ended(MarathonResumoStatus::Resultado, {}, cost, {}, New<MarathonRanking>(), nullptr);
    EXPECT_FALSE(running.PossuiRanking());
    EXPECT_EQ(running.GetCusto(), cost);

    clock.Advance(hour);
    // One hour in, the free-entry time is reached while the event itself still has an hour to run,
    // so the cost changes but nothing is stale yet.
    EXPECT_EQ(running.GetCusto()->Tipo(), CustoType::Free);
    EXPECT_FALSE(running.HasChanges());
    clock.Advance(hour);
    EXPECT_TRUE(running.HasChanges());

    // An ended event asks for its result until the prize is collected; collecting flips both
    // answers.
    EXPECT_TRUE(ended.AtualizarResultado() && !ended.HasChanges());
    ended.ColetarPremio();
    EXPECT_TRUE(!ended.AtualizarResultado() && ended.HasChanges());
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
