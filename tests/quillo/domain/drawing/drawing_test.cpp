/*
 * Checks how categories and letters are picked for a round: by weight, by player level, by
 * difficulty and without repeats. The fixture turns a list of categories into content, derives the
 * local weights from it and builds the pools over both. Tests then draw from the pools, or shuffle
 * directly, and change weights in between. Draws use up a pool that refills when it runs short, so
 * the calls within a test depend on the ones before them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "quillo/domain/drawing/gameplay_extensions.h"
#include "quillo/domain/drawing/rodada_conteudo.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace Samples;
using namespace testing;

std::vector<std::string> Names(const std::vector<Ref<Categoria>>& categories) {
    return Lists::Select(categories, [](const auto& category) { return category->Nome; });
}

// Tests call Load before anything else, since content, weights and pools are null until then.
class Drawing : public Test {
protected:
    void Load(const std::vector<Ref<Categoria>>& categories) {
        Content = ContentUpdate(categories)->ToLanguageContent();
        // The pools get this same map, so a weight changed later through Info reaches them without
        // another Load.
        Infos = Weights->Setup({Content})->CategoriesLocalInfoPerLanguage.at("en");
        // The letters are copied into the function here, so a test has to fill Letters before it
        // calls Load.
        Pools = New<RodadaConteudo>(English(), Content, Infos, [letters = Letters] { return letters; });
    }

    std::vector<std::string> Draw(int count, int level = 1, DificuldadeCategoria difficulty = {}) {
        // The third argument turns the level check on; a test that wants locked categories as well
        // calls the pools directly.
        return Names(Pools->GetCategorias(count, level, true, difficulty));
    }

    std::vector<std::string> WeightedOrder() {
        return Names(GameplayExtensions::ShuffleDeCategoriasComPeso(Content->GetAllCategories(), Infos));
    }

    // Returns the live entry, so a test can set a weight that no real sequence of draws would
    // give.
    LocalCategoryInfo& Info(const std::string& name) { return *Infos->at(IdOf(name)); }

    std::vector<std::string> Letters;
    Ref<CategoriesConfig> Weights = New<CategoriesConfig>();
    Ref<LanguageContent> Content;
    Ref<LocalCategoryInfoMap> Infos;
    Ref<RodadaConteudo> Pools;
};

TEST_F(Drawing, CategoriesComeFirstInProportionToTheirRoundedWeights) {
    Load({Category("heavy", 6), Category("light", 3), Category("half")});
    // Halves round to the even number: 2.5 counts as 2 and 0.5 as 0, which drops "half"
    // altogether. Heavy then leads in 6 of 8 cases, or 1500 of 2000. Rounding 2.5 up to 3 would
    // give 6 of 9, about 1333, well outside the tolerance of 70.
    Info("light").CurrentWeight = 2.5f;
    Info("half").CurrentWeight = 0.5f;
    int heavyFirst = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto order = WeightedOrder();
        ASSERT_THAT(order, UnorderedElementsAre("heavy", "light"));
        heavyFirst += order[0] == "heavy";
    }
    EXPECT_NEAR(heavyFirst, 1500, 70);
}

TEST_F(Drawing, ARecentUnlockLeadsUntilItHasBeenShown) {
    const auto fresh = Category("fresh", 0);
    Load({Category("old", 9), fresh});
    // The mark puts a category first even with a weight of 0. Once it has been shown the mark is
    // gone, and the zero weight leaves it out.
    Weights->SetCategoryRecentlyUnlocked("en", fresh);
    EXPECT_THAT(WeightedOrder(), ElementsAre("fresh", "old"));
    Weights->UpdateCategoriesLocalInfo("en", {fresh});
    EXPECT_THAT(WeightedOrder(), ElementsAre("old"));

    // Both the language and the category must already be known; a mark for either unknown one is
    // refused.
    EXPECT_THROW(Weights->SetCategoryRecentlyUnlocked("pt", fresh), InvalidOperationError);
    EXPECT_THROW(Weights->SetCategoryRecentlyUnlocked("en", Category("stranger")), InvalidOperationError);
}

TEST_F(Drawing, AShownCategoryIsHalvedAndRecoversUntilContentIsUpdated) {
    const auto shown = Category("shown", 3);
    Load({shown});
    Weights->UpdateCategoriesLocalInfo("en", {shown});
    // Being shown halves 3 to 1.5. Each later update without it adds 0.25, up to the initial
    // weight of 3, where it stays.
    for (const float expected : {1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f, 3.0f}) {
        EXPECT_EQ(Info("shown").CurrentWeight, expected);
        Weights->UpdateCategoriesLocalInfo("en", {});
    }
    Weights->UpdateLocalCategoriesInfo(ContentUpdate({Category("shown", 7)}, 2));
    // New content replaces the weight at once. It is looked up again here in case the update put a
    // new entry in the map.
    EXPECT_EQ(Weights->CategoriesLocalInfoPerLanguage.at("en")->at(shown->Id)->CurrentWeight, 7);
}

TEST_F(Drawing, LockedCategoriesWaitInThePoolForAHigherLevel) {
    Load({Category("a"), Category("locked", 9, 5), Category("b")});
    EXPECT_THAT(Draw(2), UnorderedElementsAre("a", "b"));
    // The first draw passed over the locked category but left it in the pool, so it is the one
    // remaining when level 5 allows it. Its unlock level itself is high enough.
    EXPECT_THAT(Draw(1, 5), ElementsAre("locked"));
    // The pool is empty by now and has to refill; with the level check off, the locked category
    // counts among the three.
    EXPECT_THAT(Pools->GetCategorias(3, 1, false, {}), SizeIs(3));
}

TEST_F(Drawing, VeryEasyCategoriesLeadAndNothingRepeats) {
    const auto easy = Category("easy", 1, 0, DificuldadeCategoria::VeryEasy);
    Load({Category("twice", 50), easy, Category("twice", 50), Category("other", 50)});
    // The easy category weighs 1 against 50 for the others, so its lead comes from the requested
    // difficulty. "twice" is in the content two times but is drawn once.
    const auto drawn = Draw(3, 1, DificuldadeCategoria::VeryEasy);
    EXPECT_EQ(drawn[0], "easy");
    EXPECT_THAT(drawn, UnorderedElementsAre("easy", "twice", "other"));
}

TEST_F(Drawing, AShortPoolIsToppedUpWithWeightlessCategoriesButNeverLockedOnes) {
    Load({Category("a"), Category("spent1", 0), Category("spent2", 0), Category("locked", 0, 9)});
    // One category has weight, so the second place is filled from those with none, after the
    // weighted one.
    EXPECT_THAT(Draw(2), ElementsAre("a", StartsWith("spent")));
    EXPECT_THAT(Draw(3), UnorderedElementsAre("a", "spent1", "spent2"));
    // Only three categories are open at level 1. The locked one is not used to fill the fourth
    // place, so the draw throws.
    EXPECT_THROW(Draw(4), InvalidOperationError);
}

TEST_F(Drawing, LettersDrainAndRefillFromTheirSource) {
    Letters = {"B", "A"};
    Load({});
    // The third call finds the pool empty and starts the same list again, in its given order.
    for (const char* expected : {"B", "A", "B"}) EXPECT_EQ(Pools->GetLetra(), expected);
}

TEST_F(Drawing, AnEmptyLetterSourceFallsBackOnThePlainLetters) {
    Load({});
    EXPECT_THAT((std::vector{Pools->GetLetra(), Pools->GetLetra(), Pools->GetLetra()}),
                UnorderedElementsAre("A", "B", "X"));
    Content->Letras.clear();
    // The three calls above drained the pool, so this one must refill it, and neither the source
    // nor the content has a letter left.
    EXPECT_THROW(Pools->GetLetra(), InvalidOperationError);
}

TEST(WeightedLetters, HeavyOnesTendToLeadAndWeightlessOnesTrailInOrder) {
    const std::vector letters{New<PesoPorLetra>("Z", 0), New<PesoPorLetra>("B", 1), New<PesoPorLetra>("X", 0),
                              New<PesoPorLetra>("A", 5)};
    int heavyFirst = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto order = GameplayExtensions::ShuffleDeLetrasComPeso(letters);
        // Letters without weight come last in their given order, Z before X, while A and B compete
        // for the lead.
        ASSERT_THAT(order, ElementsAre(_, _, "Z", "X"));
        heavyFirst += order[0] == "A";
    }
    // Ranking by a random number between zero and the weight lets A beat B with a chance of 4/5 +
    // 1/5 × 1/2 = 0.9. A draw in plain proportion would give 5/6, about 833, outside the
    // tolerance.
    EXPECT_NEAR(heavyFirst, 900, 35);
}

TEST(RouletteConfig, GrantsFiveBiasedListsAfterAReset) {
    RouletteConfig roulette;
    EXPECT_FALSE(roulette.DeveUsarRoletaViciada());
    roulette.ResetarUsosRoletaViciada();
    // Each call uses up one of the five grants, so the sixth and seventh answer false.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(roulette.DeveUsarRoletaViciada(), i < 5);
}

TEST(LanguageContent, TakesOnlyNewerOrForcedUpdatesAndFiltersEasyLetters) {
    const auto content = ContentUpdate({Category("old")}, 7)->ToLanguageContent();
    const auto sameVersion = ContentUpdate({Category("new")}, 7);
    // An equal version is refused unless forced, and the refusal leaves the old categories in
    // place.
    EXPECT_THROW(content->UpdateContent(sameVersion, false), ArgumentOutOfRangeError);
    EXPECT_THAT(Names(content->GetAllCategories()), ElementsAre("old"));
    content->UpdateContent(sameVersion, true);
    EXPECT_THAT(Names(content->GetAllCategories()), ElementsAre("new"));
    content->UpdateContent(ContentUpdate({}, 8), false);
    EXPECT_EQ(content->Version, 8);
    // The result is A before B although B was asked for first, so callers cannot rely on the order
    // they pass in.
    EXPECT_THAT(content->FiltrarLetrasFaceis({"X", "B", "A", "Q"}), ElementsAre("A", "B"));
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
