/*
 * Covers sets of prizes and the level table built from them. Two helpers turn pairs of kind and
 * amount into a set and back, so whole sets can be compared by content and order. The table tests
 * feed rules with text keys and check the rows, their running totals and the errors for bad keys
 * or totals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/lists.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/premio/premiacao_recebida.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace testing;
using enum PremioType;

using Amounts = std::vector<std::pair<PremioType, int>>;

// Hands the amounts over in the given order, repeats included; joining equal kinds is left to the
// constructed set.
Ref<PremiacaoLevel> Prizes(const Amounts& amounts) {
    const auto prizes =
        Lists::Select(amounts, [](const auto& amount) { return New<Premio>(amount.first, amount.second); });
    return New<PremiacaoLevel>(prizes, std::vector<Ref<CollectibleResumo>>(), std::vector<Ref<AvatarIdentificavel>>());
}

Amounts AmountsOf(const Ref<Premiacao>& set) {
    return Lists::Select(set->Premios, [](const auto& prize) { return std::pair(prize->Tipo, prize->Quantidade); });
}

// Repeats within one set are joined behind the others: 10 and 5 coins become 15 after the gems.
// Adding a second set keeps the first one's order and appends the kinds that are new, here Xp.
TEST(Premiacao, AMergedKindMovesToTheEndButASumKeepsItsPlace) {
    EXPECT_EQ(AmountsOf(Prizes({{Coins, 10}, {Gems, 2}, {Coins, 5}})), (Amounts{{Gems, 2}, {Coins, 15}}));
    EXPECT_EQ(AmountsOf(Prizes({{Coins, 10}, {Gems, 2}})->SomarPremiacao(Prizes({{Xp, 1}, {Coins, 5}}))),
              (Amounts{{Coins, 15}, {Gems, 2}, {Xp, 1}}));
}

// Two questions are kept apart: whether a coin prize exists, which holds even for 0, and whether
// there is an amount worth showing.
TEST(Premiacao, AnAmountOfZeroIsARewardWithNothingToShow) {
    const auto set = Prizes({{Coins, 0}});
    EXPECT_TRUE(set->PossuiRecompensa() && set->PremioDeCoins());
    EXPECT_FALSE(set->PossuiPremiosDeCoins());
    EXPECT_FALSE(Prizes({})->PossuiRecompensa());
}

// Going from 4 to 5 counts only with the bar at 100 of 100; at 99 the change is 0. A default
// object has no maximum to divide by and still gives 0.
TEST(PremiacaoProgressaoXpInfo, GainsALevelOnlyWhenTheBarIsFull) {
    EXPECT_EQ((PremiacaoProgressaoXpInfo{4, 5, 80, 100, 100}.VariacaoLevel()), 1);
    EXPECT_EQ((PremiacaoProgressaoXpInfo{4, 5, 80, 99, 100}.VariacaoLevel()), 0);
    EXPECT_FLOAT_EQ((PremiacaoProgressaoXpInfo{4, 4, 40, 70, 100}.PorcentagemFinal()), 0.7f);
    EXPECT_EQ(PremiacaoProgressaoXpInfo().PorcentagemInicial(), 0);
}

// Rows follow the order of the keys, not of the numbers, and totals add up in that order: 150,
// 250, 550. Level 1 gets no row, and its 999 is not in the totals. Level 5 gets both coin prizes,
// 50 + 100, while 10, which is in the list, gets just 50. The prizes for 77 have no level to go
// to, and the zero Vidas are dropped.
TEST(LevelTable, FollowsTheKeysOrderAndPoursEachLevelsPrizesTogether) {
    LevelTableRules rules{New<Premio>(Coins, 50),
                          New<Premio>(Coins, 100),
                          {10},
                          {{"1", 999}, {"5", 150}, {"2", 100}, {"10", 300}},
                          {{"2", Prizes({{Gems, 3}, {Vidas, 0}})}, {"77", Prizes({{Gems, 9}})}}};
    const auto table = rules.BuildLevelTable();
    const auto rows = Lists::Select(table, [](const auto& row) {
        return std::tuple(row->Level, row->RequiredExpFromPreviousLevel, row->TotalExp, AmountsOf(row->Premiacao));
    });
    EXPECT_THAT(rows, ElementsAre(FieldsAre(5, 150, 150, Amounts{{Coins, 150}}),
                                  FieldsAre(2, 100, 250, Amounts{{Coins, 50}, {Gems, 3}}),
                                  FieldsAre(10, 300, 550, Amounts{{Coins, 50}})));

    // Keys must be readable as numbers; one that is not stops the whole table.
    rules.LevelExpTable.Add("eleven", 1);
    EXPECT_THROW(rules.BuildLevelTable(), FormatError);
}

TEST(LevelTable, RefusesATotalThatNoNumberHolds) {
    // Either total passes the range of a 32-bit int, above it at 2147483797 and below it at
    // -2147483797, and must be refused and not wrapped.
    for (const auto& [first, second] : {std::pair{150, 2147483647}, {-150, -2147483647}}) {
        LevelTableRules rules{New<Premio>(Coins, 50), New<Premio>(Coins, 100), {}, {{"2", first}, {"3", second}}, {}};
        EXPECT_THROW(rules.BuildLevelTable(), FormatError) << second;
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
