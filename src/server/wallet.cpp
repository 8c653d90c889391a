/*
 * Changes a player's coins, gems, lives and XP, and builds the JSON that shows prizes. A change of
 * an amount runs inside Booked, which writes the difference into the ledger, and SumLedger adds
 * those entries up again. Lives also come back with time, so SetLives, SpendLife and Award call
 * RefillLives before their own change. Award hands XP to AddXp, which climbs level by level and
 * credits the prizes of the levels reached within the same booking.
 */
#include "server/wallet.h"

#include <algorithm>
#include <set>

#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Server {
namespace {

// The numbers of a spending's "Tipo" on the wire. They differ from those of a prize: coins are 2
// here but 1 in Currencies, and 4 is an ad here but lives there.
enum class CostKind { Free = 1, Coins, Gems, Ad };

/// In the order of their numbers on the wire, which start at 1.
constexpr int Reward::* Currencies[] = {&Reward::Coins, &Reward::Gems, &Reward::Xp, &Reward::Lives};
// The order matters, as CollectibleJson sends the position plus one: "timer" goes out as 2.
constexpr std::array<std::string_view, 3> CollectibleKinds = {"theme", "timer", "frame"};

int MaxLives(const World& world) {
    return world.Data.IntSetting("/Global/Vidas/Maximo");
}
TimeSpan LifeCooldown(const World& world) {
    return world.Data.SpanSetting("/Global/Vidas/Cooldown");
}

Json PrizeList(const Reward& reward) {
    Json prizes = Json::array();
    int kind = 0;
    for (const auto currency : Currencies) {
        // Counted before the test, so that a skipped currency keeps its number: 0 coins and 5 gems
        // give a single prize with "Tipo" 2.
        ++kind;
        if (reward.*currency > 0) prizes.push_back({{"Tipo", kind}, {"Quantidade", reward.*currency}});
    }
    return prizes;
}

/// As the XP road shows it. Collectibles and avatars need no crediting: they follow from the level.
Reward LevelPrize(const GameData& data, int level) {
    // The parts add up: level 10 gets the base prize, the one for multiples of 5 unless it is
    // listed as an exception, and whatever stands under the key "10".
    const Json& road = data.Setting("/XpRoad");
    Reward prize = RewardOf(road.at("PremioBaseLevelUp"));
    if (level % 5 == 0 && !Lists::Contains(road.at("ExcecoesPremioLevelUpMultiplosDe5"), Json(level))) {
        prize = prize + RewardOf(road.at("PremioBaseLevelUpMultiplosDe5"));
    }
    const Json& extras = road.at("PremioPorLevel");
    if (const auto extra = extras.find(std::to_string(level)); extra != extras.end()) {
        for (const Json& entry : extra->at("Premios")) prize = prize + RewardOf(entry);
    }
    return prize;
}

/// Runs the change, and writes what it did to the player's coins, gems and lives into the ledger.
template <class Change>
void Booked(const World& world, Account& player, Booking kind, const Change& change) {
    // The entry is the difference between these amounts and those after the change. The change
    // must therefore not run another booking that alters them, or the inner difference would be
    // counted twice.
    const int coins = player.Coins;
    const int gems = player.Gems;
    const int lives = player.Lives;
    change();
    if (player.Coins == coins && player.Gems == gems && player.Lives == lives) return;
    // A player from before there was a ledger starts theirs with what they had.
    if ((coins != 0 || gems != 0 || lives != 0) && !world.Saved.HasLedger(player.Id)) {
        world.Saved.Book({.Player = player.Id, .Date = world.Now, .Coins = coins, .Gems = gems, .Lives = lives});
    }
    world.Saved.Book({.Player = player.Id,
                      .Date = world.Now,
                      .Kind = kind,
                      .Call = world.Saved.Served(),
                      .Coins = player.Coins - coins,
                      .Gems = player.Gems - gems,
                      .Lives = player.Lives - lives});
}

/// Puts the lives in place after the refill, restarting its timer if they were full.
void PutLives(const World& world, Account& player, int lives) {
    // The callers have already refilled outside their own booking, so this finds nothing more to
    // add at the same world.Now.
    RefillLives(world, player);
    // While the lives are full the timer stands still, perhaps far in the past. Without the
    // restart, a life just spent would come straight back. The test needs the old number of lives,
    // so it precedes the assignment.
    if (player.Lives >= MaxLives(world)) player.NextLifeAt = world.Now + LifeCooldown(world);
    player.Lives = lives;
}

std::string Describe(const LedgerEntry& entry) {
    std::vector<std::string> amounts;
    for (const auto& [amount, name] : {std::pair{entry.Coins, "coins"}, {entry.Gems, "gems"}, {entry.Lives, "lives"}}) {
        if (amount != 0) amounts.push_back(fmt::format("{:+} {}", amount, name));
    }
    return fmt::format("{} ({})", entry.Call.Route, Strings::Join(amounts, ", "));
}

// XP is left out, since it can complete levels; Award gives it to AddXp, which comes back here
// with each level's prize.
void CreditCurrencies(Account& player, const Reward& reward) {
    player.Coins += reward.Coins;
    player.Gems += reward.Gems;
    player.Lives += reward.Lives;
}

/// Gives one entry for each level touched; the last one is always short of its end.
Json AddXp(const GameData& data, Account& player, int xp) {
    Json steps = Json::array();
    while (true) {
        const int needed = XpToLeave(data, player.Level);
        // Stored XP at or above what the level now needs is cut to one below it, so that
        // completing a level uses up at least 1 XP.
        const int start = std::min(player.Xp, needed - 1);
        // At the highest level the end stays one short, so the level is never completed, the loop
        // stops and the surplus XP is dropped.
        const int end = std::min(start + xp, player.Level < data.Rules.MaxLevel ? needed : needed - 1);
        const bool completed = end == needed;
        steps.push_back({{"LevelInicial", player.Level},
                         {"LevelFinal", player.Level + (completed ? 1 : 0)},
                         {"XpInicial", start},
                         {"XpFinal", end},
                         {"XpCompleto", needed}});
        player.Xp = completed ? 0 : end;
        if (!completed) return steps;
        // With 90 of 100 XP, a gain of 30 fills the level with 10, and the other 20 start the next
        // one from 0.
        xp -= end - start;
        CreditCurrencies(player, LevelPrize(data, ++player.Level));
    }
}

Json Change(int before, int after) {
    return {{"QuantidadeInicial", before}, {"QuantidadeFinal", after}};
}

}  // namespace

void OpenWallet(const World& world, Account& player) {
    Booked(world, player, Booking::Opening, [&] {
        player.Coins = world.Data.IntSetting("/Global/CoinsIniciais");
        player.Gems = world.Data.Rules.InitialGems;
        player.Lives = world.Data.IntSetting("/Global/Vidas/ValorInicial");
    });
    // Starts the timer, so that a player who begins below the maximum gets the first life back one
    // full cooldown from now.
    player.NextLifeAt = world.Now + LifeCooldown(world);
}

void RefillLives(const World& world, Account& player) {
    Booked(world, player, Booking::Refill, [&] {
        // Tops up to the maximum but keeps a surplus: 7 lives stay 7 when the maximum is 5.
        if (player.Has(Entitlement::InfiniteLives)) player.Lives = std::max(player.Lives, MaxLives(world));
        while (player.Lives < MaxLives(world) && player.NextLifeAt <= world.Now) {
            ++player.Lives;
            // Moves on from the time the life was due, not from now, so waiting time is kept. With
            // a cooldown of 30 minutes and a life due at 10:00, a call at 10:45 gives two lives,
            // and the next is due at 11:00.
            player.NextLifeAt += LifeCooldown(world);
        }
    });
}

void SetLives(const World& world, Account& player, int lives) {
    RefillLives(world, player);
    Booked(world, player, Booking::Setting, [&] { PutLives(world, player, lives); });
}

void SetCoins(const World& world, Account& player, int coins) {
    Booked(world, player, Booking::Setting, [&] { player.Coins = coins; });
}

void SetGems(const World& world, Account& player, int gems) {
    Booked(world, player, Booking::Setting, [&] { player.Gems = gems; });
}

void SpendLife(const World& world, Account& player) {
    RefillLives(world, player);
    if (player.Has(Entitlement::InfiniteLives)) return;
    Booked(world, player, Booking::Spending, [&] { PutLives(world, player, std::max(player.Lives - 1, 0)); });
}

void Charge(const World& world, Account& player, const Fields& spending) {
    const auto kind = static_cast<CostKind>(spending.Int("Tipo"));
    const int amount = spending.Int("Valor");
    // "Free" and "Ad" are valid but change no amount, so they leave no ledger entry.
    if (kind < CostKind::Free || kind > CostKind::Ad || amount < 0) throw Refusal("Invalid spending.");
    Booked(world, player, Booking::Spending, [&] {
        // The ledger gets what really left the balance: a spending of 50 from 30 coins is booked
        // as -30.
        if (kind == CostKind::Coins) player.Coins = std::max(player.Coins - amount, 0);
        if (kind == CostKind::Gems) player.Gems = std::max(player.Gems - amount, 0);
    });
}

void Charge(const World& world, Account& player, const std::vector<Fields>& spendings) {
    for (const Fields& spending : spendings) Charge(world, player, spending);
}

bool Pay(const World& world, Account& player, const Reward& price) {
    // Both balances are tested before either is touched, so a price in coins and gems is never
    // half paid.
    if (player.Coins < price.Coins || player.Gems < price.Gems) return false;
    Booked(world, player, Booking::Spending, [&] {
        player.Coins -= price.Coins;
        player.Gems -= price.Gems;
    });
    return true;
}

LedgerSum SumLedger(const World& world, const Account& player) {
    const std::vector<LedgerEntry> entries = world.Saved.LedgerOf(player.Id);
    // A player from before there was a ledger, whose amounts have not changed since.
    if (entries.empty()) return {.Coins = player.Coins, .Gems = player.Gems, .Lives = player.Lives};
    LedgerSum sum;
    std::set<Guid> lostCalls;
    for (const LedgerEntry& entry : entries) {
        // A call can book several entries, so the set counts it once. This comes before the skip
        // below, so that a repeat whose own answer was lost counts too.
        if (entry.Lost) lostCalls.insert(entry.Call.Id);
        // Only what the request itself did is left out. Refills and settings made during a
        // repeated call still count. An opening of 100 coins, a spending of 30 and its repeat sum
        // to 70.
        if (entry.Repeat && (entry.Kind == Booking::Spending || entry.Kind == Booking::Income)) {
            sum.Repeats.push_back(Describe(entry));
            continue;
        }
        sum.Coins += entry.Coins;
        sum.Gems += entry.Gems;
        sum.Lives += entry.Lives;
    }
    sum.LostAnswers = Lists::Count(lostCalls);
    return sum;
}

int XpToLeave(const GameData& data, int level) {
    const Json& table = data.Setting("/XpRoad/LevelExpTable");
    // The table is keyed by the level to be reached: leaving level 4 reads "5". The minimum of 1
    // lets the loop in AddXp end, as a level that needs 0 XP would complete itself without any.
    return std::max(table.value(std::to_string(level + 1), table.back().get<int>()), 1);
}

Json Award(const World& world, Account& player, const Reward& reward) {
    // Comes first so that lives due by time are booked as a refill and stay out of the award's
    // "CalculoVidas". It also adds them before the prize can fill the lives up to the maximum,
    // where refilling stops.
    RefillLives(world, player);
    const Reward before{.Coins = player.Coins, .Gems = player.Gems, .Lives = player.Lives};
    Reward granted = reward;
    // Collectibles the player already has are neither added twice nor shown as won.
    std::erase_if(granted.Collectibles,
                  [&](const std::string& key) { return Lists::Contains(player.Collectibles, key); });
    Lists::Append(player.Collectibles, granted.Collectibles);
    Json steps;
    Booked(world, player, Booking::Income, [&] {
        CreditCurrencies(player, granted);
        steps = AddXp(world.Data, player, granted.Xp);
    });
    // Without the road, the levels' prizes are shown as part of this one.
    if (world.Data.Setting("/XpRoad/Active") == false) {
        granted.Coins = player.Coins - before.Coins;
        granted.Gems = player.Gems - before.Gems;
    }
    // Built after the credit, so that "Desbloqueado" reflects the collectibles and the level the
    // player has now.
    return With(PrizeSetJson(world, player, granted), {{"CalculoVidas", Change(before.Lives, player.Lives)},
                                                       {"CalculoMoedas", Change(before.Coins, player.Coins)},
                                                       {"CalculoGemas", Change(before.Gems, player.Gems)},
                                                       {"ProgressaoXp", {{"ProgressaoPorLevel", steps}}}});
}

Json AwardDoubling(const World& world, Account& player, Doubling kind) {
    // Taking the offer out of the map makes it good for one claim. Later claims award an empty
    // reward, which keeps the answer in its usual form.
    const auto offer = player.Doublings.extract(kind);
    return Award(world, player, offer ? offer.mapped() : Reward());
}

Json OfferDoubleXp(const World& world, Account& player, int xp) {
    // Replaces an unclaimed offer, so offers do not add up. It is stored even below the level from
    // which "Exibe" lets it be shown.
    if (xp > 0) player.Doublings[Doubling::Xp] = {.Xp = xp};
    return {{"Xp", xp},
            {"Exibe", xp > 0 && player.Level >= world.Data.IntSetting("/XpRoad/LevelDesbloqueioRwdDoubleXp")}};
}

Reward RewardOf(const Json& prize) {
    Reward reward;
    const std::span currencies(Currencies);
    // "Tipo" starts at 1 and the list at 0, so 2 selects the gems.
    reward.*Lists::At(currencies, prize.at("Tipo").get<int>() - 1) = prize.at("Quantidade");
    return reward;
}

Json SinglePrizeJson(const Reward& reward) {
    // Takes the first currency with a positive amount, in the order of Currencies; a reward
    // without one makes at() throw.
    return PrizeList(reward).at(0);
}

Json PrizeSetJson(const World& world, const Account& player, const Reward& reward) {
    const Json collectibles = ArrayOf(reward.Collectibles, [&](const std::string& key) {
        const CollectibleEntry& item = world.Data.CollectibleOf(key);
        return With(CollectibleJson(world, player, item), {{"Desbloqueado", item.IsOwnedBy(player)}});
    });
    return {{"Premios", PrizeList(reward)}, {"Collectibles", collectibles}};
}

Json CollectibleJson(const World& world, const Account& player, const CollectibleEntry& item) {
    return {{"Id", item.Id().ToString()},
            {"Identificador", item.Identifier()},
            {"Nome", world.Data.Translate(item.Name, player.Language)},
            {"Tipo", Lists::IndexOf(CollectibleKinds, item.Kind()) + 1}};
}

}  // namespace Velkor::Server
