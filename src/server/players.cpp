/*
 * Stores new accounts and builds the JSON blocks that show a player, in layers. IdentityJson is
 * the base; SummaryJson and PublicJson extend it for lists and profiles, while RefreshJson and
 * CredentialsJson extend it for the player's own client. The bank appears only from RefreshJson
 * on, and the token only in CredentialsJson. RefreshJson also changes the account, since it
 * refills lives, and so needs it mutable.
 */
#include "server/players.h"

#include "base/lists.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

enum class FollowStatus { None, Following, Blocked };

// Both the public blocks and the private ones start from this, so a field added here is shown to
// other players too.
Json IdentityJson(const World& world, const Account& player) {
    return {
        {"Id", player.Id.ToString()},
        {"Profile",
         {{"Username", player.Name},
          {"AvatarUrl", world.Url(player.Avatar)},
          {"Codigo", player.Code},
          {"ContentCreator", false}}},
        {"Level", {{"Level", player.Level}, {"Xp", player.Xp}, {"XpNextLevel", XpToLeave(world.Data, player.Level)}}},
        {"Collectibles",
         {{"Theme", player.EquippedOf("theme")},
          {"Timer", player.EquippedOf("timer")},
          {"Frame", player.EquippedOf("frame")}}},
    };
}

Json StreakJson(const Account& player) {
    return {{"Streak", player.RecordOf(GameMode::Classic).Streak}};
}

// With full lives there is no next one to wait for, so the time is counted to now and comes out as
// zero. Lives above the maximum count as full as well. The lives must be refilled beforehand,
// which RefreshJson does.
Json BankJson(const World& world, const Account& player) {
    const bool full = player.Lives >= world.Data.IntSetting("/Global/Vidas/Maximo");
    return {{"Coins", player.Coins},
            {"Vidas", player.Lives},
            {"Gems", player.Gems},
            {"VidasInfinitas", player.Has(Entitlement::InfiniteLives)},
            {"TempoParaProximaVida", world.TimeUntil(full ? world.Now : player.NextLifeAt)}};
}

}  // namespace

// Any token already in the given account is replaced. The wallet is opened on the stored account,
// and callers must go on with the returned reference rather than with what they passed in.
Account& OpenAccount(const World& world, Account account) {
    account.Token = Guid::NewGuid();
    Account& added = world.Saved.Add(account);
    OpenWallet(world, added);
    return added;
}

Json SummaryJson(const World& world, const Account& player) {
    // Without a link the member is still present, but null.
    const Json facebook = player.FacebookId.empty() ? Json() : Json{{"FacebookId", player.FacebookId}};
    return With(IdentityJson(world, player), {{"Facebook", facebook}});
}

Json PlayerListJson(const World& world, const std::vector<const Account*>& players) {
    return {{"Players", ArrayOf(players, [&](const Account* player) { return SummaryJson(world, *player); })}};
}

Json PublicJson(const World& world, const Account& player) {
    return With(SummaryJson(world, player), {{"Liga", {{"Tier", player.League.Tier}}}, {"Stats", StreakJson(player)}});
}

Json RefreshJson(const World& world, Account& player) {
    // This comes before BankJson reads the lives and the time to the next one, or the answer would
    // show them as they stood earlier.
    RefillLives(world, player);
    const Json league = {{"Id", player.League.Id.ToString()},
                         {"TempoRestante", world.TimeUntil(player.League.EndsAt)},
                         {"Tier", player.League.Tier}};
    return With(IdentityJson(world, player),
                {{"Liga", league}, {"Bank", BankJson(world, player)}, {"Stats", StreakJson(player)}});
}

Json CredentialsJson(const World& world, Account& player) {
    return With(RefreshJson(world, player), {{"Token", player.Token.ToString()}});
}

// The refresh is a snapshot, so call this after all changes that the answer should show.
Json Refreshed(const Call& call, Json answer) {
    answer["PlayerRefresh"] = RefreshJson(call, call.Me());
    return answer;
}

// Told from the player's side: the rounds of the rivalry that the player lost are the opponent's
// wins.
Json VersusJson(const Account& player, const Guid& opponent) {
    const Rivalry rivalry = player.RivalryWith(opponent);
    return {{"PlayerVitorias", rivalry.Won}, {"OponenteVitorias", rivalry.Lost}};
}

Json FollowJson(const Account& player, const Guid& other) {
    FollowStatus status = FollowStatus::None;
    if (Lists::Contains(player.Following, other)) status = FollowStatus::Following;
    // Tested last, so that a block outweighs following when the other player is in both lists.
    if (Lists::Contains(player.Blocked, other)) status = FollowStatus::Blocked;
    return {{"Status", status}};
}

Json AvatarJson(const World& world, const AvatarEntry& avatar) {
    return {{"Id", avatar.Id().ToString()}, {"ImageUrl", world.Url(avatar.Picture())}};
}

Json NoAdsJson(const Account& player) {
    // The earliest date stands for "never expires".
    return {{"Remaining", TimeSpan::Zero().ToString()},
            {"ExpirationDate", DateTimeOffset::MinValue().ToString()},
            {"Active", player.Has(Entitlement::NoAds)}};
}

}  // namespace Velkor::Server
