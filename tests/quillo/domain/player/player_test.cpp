/*
 * Exercises the player's wallet, how a server refresh is folded into the local player, and when
 * the modal for missing lives is due. The wallet tests share a bank with 10 coins, 2 lives and 3
 * gems, spend from it and undo the spending. Refill times are measured on a virtual clock that the
 * tests advance themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/console.h"
#include "quillo/domain/config/vidas_config.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace Samples;
using namespace testing;

TimeSpan Minutes(double count) {
    return TimeSpan::FromMinutes(count);
}

class Wallet : public Test {
protected:
    // Comes first so that it is in place before the bank, which is not handed a clock, is built.
    VirtualClock Clock;
    // A life takes 20 minutes to refill and the maximum is 2, the number of lives the bank starts
    // with.
    Ref<VidasConfig> Lives = New<VidasConfig>(Minutes(20), 2, 2);
    Ref<PlayerBank> Bank = New<PlayerBank>(10, 2, 3, false, TimeSpan());
};

// All cases run on the same bank, so each must end back at 10 coins and 3 gems or the next one
// starts wrong. A refused cost still reports the amount asked for: 11 coins against a balance of
// 10 gives 11 spent and 10 left. Free charges 0 even with a value of 9.
TEST_F(Wallet, PaysWhatItCanAndUndoesIt) {
    const struct {
        Custo Cost;
        bool Made;
        int Spent;
        int Coins;
        int Gems;
    } cases[] = {{{CustoType::Coins, 10}, true, 10, 0, 3}, {{CustoType::Coins, 11}, false, 11, 10, 3},
                 {{CustoType::Gems, 2}, true, 2, 10, 1},   {{CustoType::Gems, 4}, false, 4, 10, 3},
                 {{CustoType::Free, 9}, true, 0, 10, 3},   {{CustoType::Ad, 0}, true, 1, 10, 3}};
    for (const auto& expected : cases) {
        const auto cost = New<Custo>(expected.Cost);
        // The simulation must answer as the real spending does but leave the balance alone, which
        // the amounts checked after Gastar would otherwise show.
        EXPECT_EQ(Bank->SimularDespesa(cost)->Realizada, expected.Made);
        const auto spending = Bank->Gastar(cost);
        EXPECT_EQ(spending->Realizada, expected.Made);
        EXPECT_EQ(spending->ValorGasto(), expected.Spent);
        EXPECT_THAT(std::pair(Bank->Coins(), Bank->Gems()), Pair(expected.Coins, expected.Gems));
        if (expected.Made) {
            spending->Desfazer();
            // Undoing twice must not refund twice. An expense that was never made cannot be undone
            // at all.
            spending->Desfazer();
        } else {
            EXPECT_THROW(spending->Desfazer(), InvalidOperationError);
        }
        EXPECT_THAT(std::pair(Bank->Coins(), Bank->Gems()), Pair(10, 3));
    }
}

TEST_F(Wallet, ACostMadeFreeChargesNothingUntilItIsReset) {
    const auto cost = New<Custo>(CustoType::Gems, 3);
    cost->MakeFree();
    EXPECT_EQ(Bank->Gastar(cost)->DespesaType, DespesaType::Free);
    cost->Reset();
    // Reset brings back the original type and value, so 3 gems are taken from 3.
    EXPECT_EQ(Bank->Gastar(cost)->NovoSaldo, 0);
}

// The first life starts the 20 minutes, and the second, spent 5 minutes later, does not restart
// them, so 15 remain. With no life left the spending is refused and its new balance reads -1,
// without a throw.
TEST_F(Wallet, TheFirstLifeSpentStartsTheRefillAndLaterOnesKeepIt) {
    Bank->GastarVida(Lives);
    Clock.Advance(Minutes(5));
    const auto last = Bank->GastarVida(Lives);
    const auto refused = Bank->GastarVida(Lives);
    EXPECT_TRUE(refused->NaoRealizada());
    EXPECT_EQ(refused->NovoSaldo, -1);
    EXPECT_FALSE(Bank->TemVida());
    EXPECT_EQ(Bank->TempoParaProximaVida(), Minutes(15));

    // One life returns through the undo and one is gained, which fills the bank to 2 and puts the
    // time back to the full 20 minutes.
    last->Desfazer();
    Bank->GanharVida(Lives);
    EXPECT_EQ(Bank->Vidas(), 2);
    EXPECT_EQ(Bank->TempoParaProximaVida(), Minutes(20));
}

TEST_F(Wallet, LivesAboveTheMaximumStartNoRefill) {
    // Going from 3 lives to 2 still leaves the maximum, so there is nothing to refill.
    Bank->Update(New<PlayerBank>(0, 3, 0, false, TimeSpan()));
    Bank->GastarVida(Lives);
    EXPECT_EQ(Bank->TempoParaProximaVida(), TimeSpan());
}

TEST_F(Wallet, AnOverdueLifeFromTheServerIsLoggedAndAccepted) {
    ConsoleCapture console;
    Bank->Update(New<PlayerBank>(0, 0, 0, true, Minutes(-1)));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("negativo [-00:01:00]")));
    // The negative time is kept as it came and not raised to zero; the log entry is the sole
    // reaction.
    EXPECT_EQ(Bank->TempoParaProximaVida(), Minutes(-1));
    EXPECT_TRUE(Bank->TemVida());
}

TEST(PlayerLocal, CopiesThePartsThatARefreshCarriesIntoItsOwn) {
    const auto player = Player();
    // Taken before the refresh, to prove that the bank is updated in place and that others who
    // hold it see the new coins.
    const auto heldBank = player->Bank;
    auto refresh = New<PlayerRefresh>(player->Id);
    refresh->Bank = New<PlayerBank>(7, 1, 0, false, TimeSpan());
    refresh->Liga = New<PlayerLiga>(Guid(), TierLiga::Gold, Minutes(5));
    player->UpdatePlayer(refresh);
    EXPECT_EQ(heldBank->Coins(), 7);
    EXPECT_EQ(player->PlayerPublico::Liga->Tier, TierLiga::Gold);
    // The refresh carries no level, so the player's own must survive.
    EXPECT_EQ(player->Level->CurrentLevel, 3);

    // The ids differ, so nothing is copied and the name stays Ana. A refresh with parts missing
    // cannot become a full player either.
    EXPECT_THROW(player->UpdatePlayer(Refresh("Bob")), ArgumentError);
    EXPECT_EQ(player->DisplayName(), "Ana");
    EXPECT_THROW(refresh->ToPlayerLocal(New<AuthData>(), false), InvalidOperationError);
}

TEST(PlayerLocal, TheNoLivesModalIsDueOncePerLifeSpent) {
    const auto player = Player();
    const auto lives = New<VidasConfig>(Minutes(20), 5, 5);
    while (player->Bank->TemVida()) {
        EXPECT_FALSE(player->DeveExibirModalDeSemVidas());
        player->GastarVida(lives);
    }
    EXPECT_TRUE(player->DeveExibirModalDeSemVidas());
    player->BloqueiaProximaExibicaoModalDeSemVidas();
    // No life is left, so this spending is refused and must not make the blocked modal due again.
    player->GastarVida(lives);
    EXPECT_FALSE(player->DeveExibirModalDeSemVidas());
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
