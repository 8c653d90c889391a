/*
 * Answers the calls about a player's profile, avatars and collectibles. ProfileJson builds on the
 * public record and adds the statistics of the game modes, for the caller's own profile as well as
 * another's. Avatars are limited by level through AvatarsFor, which both the list and the update
 * use, so a player can choose just what is listed. Collectibles are found by RequestedCollectible,
 * paid for in Unlock and put on in Equip, which answers with fresh shelves. Changes are written
 * straight to call.Me().
 */
#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "server/consensus_scores.h"
#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

constexpr int ShortestName = 2;
constexpr int LongestName = 24;

// The order gives the numbers sent as Status, starting from 0 for Locked.
enum class CollectibleStatus { Locked, ForSale, Owned, Equipped };

// Multiplying by 100.0 first keeps the division out of whole numbers: 3 of 8 gives 37.5. Nothing
// played gives 0 instead of a division by zero, and the result is capped at 100.
double Percent(int part, int whole) {
    return whole > 0 ? std::min(100.0 * part / whole, 100.0) : 0;
}

// The average time divides by at least one, so a player without matches does not cause a division
// by zero. Ninety seconds over three matches give thirty.
Json RoundStatsJson(const ModeRecord& record) {
    return {{"MaxStreak", record.BestStreak},
            {"TempoMedio", (record.TotalTime * (1.0 / std::max(record.Matches, 1))).ToString()},
            {"PalavrasCorretas", record.Words},
            {"PalavrasRaras", record.RareWords},
            {"Vitorias", record.Wins}};
}

Json MarathonStatsJson(const Account& player) {
    const ModeRecord record = player.RecordOf(GameMode::Marathon);
    return {{"PalavrasCorretas", record.Words},
            {"PalavrasRaras", record.RareWords},
            {"MaiorStreak", record.BestStreak},
            {"MaiorTempo", player.Marathon.LongestRun.ToString()},
            {"MelhorPosicao", player.Marathon.BestPosition},
            {"MaiorPontuacao", record.BestScore}};
}

Json SecretWordStatsJson(const ModeRecord& record) {
    return {{"Partidas", record.Matches},
            {"Acertos", record.Wins},
            {"PercentualVitorias", Percent(record.Wins, record.Matches)},
            {"Categorias", record.Categories.size()},
            {"Tentativas", record.Guesses}};
}

// The two percentages share the correct words but not the base. With 12 right words, 20 sent and
// 48 hidden, the first is 60 and the second 25.
Json ConsensusStatsJson(const World& world, const Account& player) {
    const ModeRecord record = player.RecordOf(GameMode::Consensus);
    return With(ConsensusBestsJson(world, player),
                {{"PartidasJogadas", record.Matches},
                 {"MaiorPontuacao", record.BestScore},
                 {"Categorias", record.Categories.size()},
                 {"PercentualAcertosPorRespostasEnviadas", Percent(record.Words, record.Guesses)},
                 {"PercentualAcertosPorRespostasPossiveis", Percent(record.Words, player.ConsensusWordsHidden)},
                 {"PalavrasCorretas", record.Words},
                 {"ScoreHistory", RecentConsensusScores(player)}});
}

// A country without a picture among the downloads gets the world flag, while Code still carries
// the country as it was stored.
Json FlagJson(const World& world, const std::string& country) {
    const std::string flag = "pictures/flags/" + country + ".svg";
    return {{"Code", country},
            {"FlagUrl", world.Url(world.Data.Downloads.contains(flag) ? flag : "pictures/flags/world.svg")}};
}

Json ProfileJson(const World& world, const Account& player) {
    Json profile = PublicJson(world, player);
    // Merges the Classic figures into the Stats that PublicJson has filled; assigning them instead
    // would lose what is there.
    profile["Stats"].update(RoundStatsJson(player.RecordOf(GameMode::Classic)));
    return With(profile, {{"StatsMarathon", MarathonStatsJson(player)},
                          {"StatsPalavraSecreta", SecretWordStatsJson(player.RecordOf(GameMode::SecretWord))},
                          {"StatsConsensus", ConsensusStatsJson(world, player)},
                          {"StatsZen", RoundStatsJson(player.RecordOf(GameMode::Zen))},
                          {"StatsArcade", RoundStatsJson(player.RecordOf(GameMode::Ladder))},
                          {"CountryFlag", FlagJson(world, player.Country)}});
}

// Stores at most two characters in lower case, the form FlagJson builds its file name from: "BRA"
// becomes "br". The country is set before the profile is built, so the answer shows the new flag.
Json GetOwnProfile(const Call& call) {
    // Changing the country in the settings calls nothing, so this is where a new one is first seen.
    call.Me().Country = Strings::ToLower(Strings::Substring(call.Body.OptionalText("country"), 0, 2));
    return ProfileJson(call, call.Me());
}

Json GetOtherProfile(const Call& call) {
    const Account& other = call.Player(call.Body.Id("player"));
    return With(ProfileJson(call, other),
                {{"Versus", VersusJson(call.Me(), other.Id)}, {"Follow", FollowJson(call.Me(), other.Id)}});
}

// The avatar in use stays in the list even if its level is above the player's, so that it can be
// shown as worn and chosen again.
std::vector<AvatarEntry> AvatarsFor(const Call& call) {
    return Lists::Where(call.Data.Avatars, [&](const AvatarEntry& avatar) {
        return avatar.Level <= call.Me().Level || avatar.Picture() == call.Me().Avatar;
    });
}

/// Other players' clients show names in rich text, so a name cannot hold a tag.
bool IsValidName(const std::string& name) {
    // Lengths are counted in code points, not bytes: "José" with a single é counts as four, though
    // it takes five bytes in UTF-8. Both limits are inclusive.
    const std::u32string characters = Strings::ToUtf32(name);
    const bool plain = Lists::All(characters, [](char32_t character) {
        return character != U'<' && character != U'>' && Chars::CategoryOf(character) != CharCategory::Control;
    });
    return plain && Lists::Count(characters) >= ShortestName && Lists::Count(characters) <= LongestName;
}

Json UpdateProfile(const Call& call) {
    // Trimmed before the check, so spaces around a name neither count towards its length nor get
    // stored.
    const std::string name = Strings::Trim(call.Request().Text("Username"));
    if (!IsValidName(name)) throw Refusal("That name cannot be used.");
    call.Me().Name = name;
    // An empty AvatarId leaves the avatar as it is.
    if (const Guid id = call.Request().Id("AvatarId"); !id.IsEmpty()) {
        // The list needs a name of its own because chosen points into it; searching a temporary
        // would leave the iterator dangling.
        const std::vector<AvatarEntry> avatars = AvatarsFor(call);
        const auto chosen = std::ranges::find(avatars, id, &AvatarEntry::Id);
        if (chosen == avatars.end()) throw Refusal("That avatar is not available.");
        call.Me().Avatar = chosen->Picture();
    }
    return Refreshed(call, {{"Profile", ProfileJson(call, call.Me())}});
}

Json ListAvatars(const Call& call) {
    const std::vector<AvatarEntry> avatars = AvatarsFor(call);
    const auto worn = std::ranges::find(avatars, call.Me().Avatar, &AvatarEntry::Picture);
    // If no listed avatar has the player's picture, the first one is shown as worn. This needs at
    // least one avatar open to the caller's level.
    return {{"Equipado", AvatarJson(call, worn == avatars.end() ? avatars.front() : *worn)},
            {"Avatares", ArrayOf(avatars, [&](const AvatarEntry& avatar) { return AvatarJson(call, avatar); })}};
}

// The tests go from the most specific to the least. An item that was bought is still for sale in
// general, so ownership has to be tested before the sale.
CollectibleStatus StatusOf(const CollectibleEntry& item, const Account& player) {
    if (player.EquippedOf(item.Kind()) == item.Identifier()) return CollectibleStatus::Equipped;
    if (item.IsOwnedBy(player)) return CollectibleStatus::Owned;
    return item.IsForSale() ? CollectibleStatus::ForSale : CollectibleStatus::Locked;
}

// Value is null for an item without one. Comprou is true for an owned item that is for sale, so
// one owned through another unlock method is not shown as bought.
Json ShelfJson(const Call& call, const std::string& kind) {
    const auto items = Lists::Where(call.Data.Collectibles, [&](const auto& item) { return item.Kind() == kind; });
    return ArrayOf(items, [&](const CollectibleEntry& item) {
        return With(
            CollectibleJson(call, call.Me(), item),
            {{"Status", StatusOf(item, call.Me())},
             {"UnlockMethod", {{"UnlockType", item.Unlock}, {"Valor", item.Value ? Json(*item.Value) : Json()}}},
             {"Flags", Json::array()},
             {"Comprou", item.IsForSale() && item.IsOwnedBy(call.Me())}});
    });
}

Json ListCollectibles(const Call& call) {
    return Refreshed(call, {{"Themes", ShelfJson(call, "theme")},
                            {"Timers", ShelfJson(call, "timer")},
                            {"Frames", ShelfJson(call, "frame")}});
}

// The reference points into the shared game data, not the account, and stays valid for the rest of
// the call.
const CollectibleEntry& RequestedCollectible(const Call& call) {
    const auto item = std::ranges::find(call.Data.Collectibles, call.Body.Id("id"), &CollectibleEntry::Id);
    if (item == call.Data.Collectibles.end()) throw Refusal("Unknown collectible.");
    return *item;
}

Json Equip(const Call& call) {
    const CollectibleEntry& item = RequestedCollectible(call);
    if (!item.IsOwnedBy(call.Me())) throw Refusal("The collectible is locked.");
    // There is one entry for each kind, so putting on a theme takes off the previous theme and
    // leaves timer and frame alone.
    call.Me().Equipped[item.Kind()] = item.Identifier();
    return ListCollectibles(call);
}

/// What is bought is also put on, as the client then announces.
Json Unlock(const Call& call) {
    const CollectibleEntry& item = RequestedCollectible(call);
    Account& me = call.Me();
    // An item already owned skips the payment and is just put on. One that is neither owned nor
    // for sale skips it too, and Equip then refuses it as locked.
    if (item.IsForSale() && !item.IsOwnedBy(me)) {
        // An item for sale must have a value; value() throws if it is missing. The amount is in
        // coins for the Coins method and in gems otherwise.
        const int value = item.Value.value();
        const Reward price = item.Unlock == UnlockMethod::Coins ? Reward{.Coins = value} : Reward{.Gems = value};
        if (!Pay(call, me, price)) throw Refusal("The balance is too low.");
        // Added only after the payment went through, and before Equip, which checks ownership.
        me.Collectibles.push_back(item.Key);
    }
    return Equip(call);
}

}  // namespace

Routes ProfileRoutes() {
    return {
        {"profile/me", GetOwnProfile},
        {"profile/other", GetOtherProfile},
        {"profile/update", UpdateProfile, RouteKind::Once},
        {"avatar/list", ListAvatars},
        {"collectible/equip", Equip, RouteKind::Once},
        {"collectible/unlock", Unlock, RouteKind::Once},
        {"collectible/list", ListCollectibles},
    };
}

}  // namespace Velkor::Server
