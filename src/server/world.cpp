/*
 * Looks up players, times, mode locks and page addresses for one request. Times are reckoned from
 * Now and not from the clock, so the answers within a request agree with each other. A mode's lock
 * comes from a table and is weighed against the player's entitlements and level and the game's
 * settings.
 */
#include "server/world.h"

#include <algorithm>

namespace Velkor::Server {
namespace {

struct ModeLock {
    GameMode Mode;
    const char* LevelSetting;
    Entitlement Key;
};

constexpr ModeLock ModeLocks[] = {
    {GameMode::Zen, "/Global/ZenMode/LevelDesbloqueio", Entitlement::Zen},
    {GameMode::Marathon, "/XpRoad/LevelDesbloqueioMarathon", Entitlement::Marathon},
    {GameMode::Ladder, "/XpRoad/LevelDesbloqueioArcade", Entitlement::Ladder},
    {GameMode::SecretWord, "/PalavraSecretaConfig/LevelDesbloqueio", Entitlement::SecretWord},
    {GameMode::Consensus, "/PalavraConsensus/LevelDesbloqueio", Entitlement::Consensus},
};

}  // namespace

const Account* World::FindPlayer(const Guid& id) const {
    // Bots come first, so a bot's id never reaches the store.
    const Account* bot = Data.FindBot(id);
    return bot ? bot : Saved.FindAccount(id);
}

const Account& World::Player(const Guid& id) const {
    const Account* player = FindPlayer(id);
    if (!player) throw Refusal("Unknown player.");
    return *player;
}

std::string World::TimeUntil(DateTime date) const {
    return std::max(date - Now, TimeSpan::Zero()).ToString();
}

DateTime World::After(const SpanRange& range) const {
    return Now + range.Min + (range.Max - range.Min) * Dice.NextDouble();
}

bool World::IsUnlocked(const Account& player, GameMode mode) const {
    const auto* lock = std::ranges::find(ModeLocks, mode, &ModeLock::Mode);
    // A mode without a row is open, and an entitlement opens its mode at whatever level.
    if (lock == std::end(ModeLocks) || player.Has(lock->Key)) return true;
    // With the XP road switched off, modes other than Zen need no level.
    const bool openToAll = mode != GameMode::Zen && Data.Setting("/XpRoad/Active") == false;
    return openToAll || player.Level >= Data.IntSetting(lock->LevelSetting);
}

std::string Call::PageUrl(const std::string& page) const {
    const std::string translated = "pages/" + Language() + "/" + page;
    return Url(Data.Downloads.contains(translated) ? translated : "pages/" + page);
}

}  // namespace Velkor::Server
