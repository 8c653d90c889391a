/*
 * Checks that the entries in the ledger add up to the player's wallet, and that work repeated
 * after a lost answer is told apart from a new action. The first test drives a running server with
 * calls and switches. The tests on LedgerTest write entries straight into a store and sum them,
 * while the one for RetryWatch reopens a database file for each step, so that only what was saved
 * carries over.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <future>

#include "base/files.h"
#include "server/wallet.h"
#include "test_client.h"

namespace Velkor::Server {
namespace {

TEST_F(ServerTest, TheLedgerSumsEveryChangeOfTheWallet) {
    // Given before the registration, so the new player starts with 3 lives and has some to regain.
    Switch("wallet lives 3");
    const Phone phone = Register();
    const auto coins = [](int amount) { return Json{{"despesas", Json::array({{{"Tipo", 2}, {"Valor", amount}}})}}; };
    phone.Call("player/cobrar", coins(15));
    phone.Call("player/cobrar", coins(5));
    Switch("wallet gems 40");
    phone.Call("reward/collect", {{"name", "category_coins"}});
    clock_.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Switch("ledger"), Switch("balance"));
    // Of 200 coins, 15 and 5 are spent, which leaves 180, and the reward brings 25. The lives rise
    // from 3 to 5 during the hour.
    EXPECT_EQ(Switch("balance"), "205 coins, 40 gems, 5 lives");
    EXPECT_EQ(Switch("ledger lost"), "0");
    phone.Call("shop/list");
    // The latest route comes first, each is named once though player/cobrar was called twice, and
    // shop/list is absent because it changes nothing.
    EXPECT_EQ(Switch("calls changing"), "reward/collect player/cobrar player/register");

    // Each answer is lost but the last, though the work is done for all.
    Switch("garble player/cobrar");
    // The garbled answer cannot be parsed as JSON, but the 10 coins are spent.
    EXPECT_TRUE(phone.Try("player/cobrar", coins(10)).is_discarded());
    // The two delays lie on either side of the limit: an answer after 8 seconds counts as lost,
    // and one after 7.9 does not.
    for (const auto& [seconds, amount] : {std::pair{8.0, 20}, {7.9, 15}}) {
        Switch(fmt::format("late player/cobrar {}", seconds));
        // The call does not return until the clock moves, so it needs a thread of its own. The
        // wait below makes sure that the server holds the call before the clock is advanced;
        // otherwise the delay could start after the advance and never end.
        auto late = std::async(std::launch::async, [&] { return phone.Call("player/cobrar", coins(amount)); });
        while (server_->HeldCalls() == 0) std::this_thread::yield();
        clock_.Advance(TimeSpan::FromSeconds(seconds));
        late.get();
    }
    // The garbled answer and the one after 8 seconds.
    EXPECT_EQ(Switch("ledger lost"), "2");
    // All three charges count, lost or not: 205 - 10 - 20 - 15 = 160.
    EXPECT_EQ(Switch("ledger"), "160 coins, 40 gems, 5 lives");
}

/// Entries as two calls of the same request write them.
class LedgerTest : public testing::Test {
protected:
    // The tables have to exist before any store is opened on the database.
    LedgerTest() : data_(AssetRoots().front() / "server"), database_({}) { Store::CreateTables(database_); }

    LedgerSum Sum(const std::vector<LedgerEntry>& entries) {
        return WithWorld([&](const World& world) {
            // Takes each entry by copy to fill in the player, so the tests can write their entries
            // without one.
            for (LedgerEntry entry : entries) {
                entry.Player = player_.Id;
                world.Saved.Book(entry);
            }
        });
    }

    /// Sums the ledger after the action.
    LedgerSum WithWorld(const std::function<void(const World&)>& action) {
        // Each call gets a store and a world of its own on the fixture's one database, and the sum
        // is taken in the same world as the action.
        Store store(database_);
        const World world{data_, store, dice_, Start, ""};
        action(world);
        return SumLedger(world, player_);
    }

    inline static const DateTime Start = DateTime(2026, 6, 1);
    const ServedCall first_{Guid::NewGuid(), Guid::NewGuid(), "player/cobrar"};
    // Shares the request of first_ but has its own call id, which is what makes it a second try of
    // the same request. It must be declared after first_, since members are initialised in the
    // order of their declaration.
    const ServedCall retry_{Guid::NewGuid(), first_.Request, "player/cobrar"};
    const LedgerEntry opening_{.Date = Start, .Coins = 200, .Gems = 10, .Lives = 5};

private:
    GameData data_;
    Database database_;
    Random dice_{1};

protected:
    Account player_{.Id = Guid::NewGuid()};
};

TEST_F(LedgerTest, CountsARequestCarriedOutAgainAfterItsAnswerWasLostOnce) {
    const auto spending = [](const ServedCall& call, bool lost, bool repeat) {
        return LedgerEntry{
            .Date = Start, .Kind = Booking::Spending, .Call = call, .Coins = -15, .Lost = lost, .Repeat = repeat};
    };
    // The lives that came back while the retry was answered are no part of it.
    const LedgerEntry refill{.Date = Start, .Kind = Booking::Refill, .Call = retry_, .Lives = 1, .Repeat = true};
    const LedgerSum sum = Sum({opening_, spending(first_, true, false), refill, spending(retry_, false, true)});
    // 200 - 15: the two spendings are one request and count once. The refill counts although it is
    // marked as a repeat, so the lives are 5 + 1.
    EXPECT_EQ(sum.Coins, 185);
    EXPECT_EQ(sum.Lives, 6);
    EXPECT_EQ(sum.LostAnswers, 1);
    EXPECT_EQ(sum.Repeats, std::vector<std::string>{"player/cobrar (-15 coins)"});
}

TEST(RetryWatchTest, TellsARetryOfALostCallFromAnotherActionHoweverLateAndAcrossARestart) {
    const TemporaryFolder folder;
    const Guid player = Guid::NewGuid();
    const auto call = [](const Guid& request) { return ServedCall{Guid::NewGuid(), request, "player/cobrar"}; };
    const Guid draws = Guid::NewGuid();
    const Guid other = Guid::NewGuid();
    const ServedCall lost = call(draws);
    // Each step in a server of its own on the same data.
    const auto watch = [&](const std::function<void(RetryWatch&)>& step) {
        // Lives only as long as this step, so the next step opens the file anew and knows no more
        // than what was committed.
        Database database(folder.Path() / "server.db");
        Store::CreateTables(database);
        Store store(database);
        RetryWatch retries(store);
        step(retries);
        store.Commit();
    };
    const auto changed = [&](const ServedCall& served, const Guid& who) {
        bool repeat = false;
        // Changed both answers whether the call repeats a lost one and takes note of the action,
        // so the order of the checks below matters.
        watch([&](RetryWatch& retries) { repeat = retries.Changed(who, served); });
        return repeat;
    };

    EXPECT_FALSE(changed(lost, player));
    watch([&](RetryWatch& retries) { retries.Lost(player, lost); });
    EXPECT_FALSE(changed(lost, player)) << "the lost call itself";
    EXPECT_TRUE(changed(call(draws), player));
    EXPECT_TRUE(changed(call(draws), player)) << "a second retry";
    EXPECT_FALSE(changed(call(draws), Guid::NewGuid())) << "another player";

    // Once another action has come, the retry's answer has arrived, or the game has logged in again, the same body is
    // a new request.
    EXPECT_FALSE(changed(call(other), player));
    EXPECT_FALSE(changed(call(draws), player));
    for (const auto& end : std::vector<std::function<void(RetryWatch&)>>{
             [&](RetryWatch& retries) { retries.Answered(player, call(draws)); },
             [&](RetryWatch& retries) { retries.LoggedIn(player); }}) {
        // Marks the call as lost again, so that both endings are tried from the same state.
        watch([&](RetryWatch& retries) { retries.Lost(player, lost); });
        watch([&](RetryWatch& retries) { retries.Answered(player, call(other)); });
        EXPECT_TRUE(changed(call(draws), player)) << "an answer of another call changes nothing";
        watch(end);
        EXPECT_FALSE(changed(call(draws), player));
    }
}

TEST_F(LedgerTest, StartsWithTheWalletOfAPlayerFromBeforeThereWasOne) {
    player_.Coins = 50;
    player_.Gems = 3;
    // With no entries at all, the sum is what the account holds.
    EXPECT_EQ(WithWorld([](const World&) {}).Coins, 50);
    const LedgerSum sum =
        WithWorld([&](const World& world) { Charge(world, player_, Fields({{"Tipo", 2}, {"Valor", 20}})); });
    EXPECT_EQ(player_.Coins, 30);
    // The opening has to be the 50 coins from before the charge: 50 - 20 = 30. An opening taken
    // afterwards would count the charge twice and give 10.
    EXPECT_EQ(sum.Coins, 30);
    EXPECT_EQ(sum.Gems, 3);
}

}  // namespace
}  // namespace Velkor::Server
