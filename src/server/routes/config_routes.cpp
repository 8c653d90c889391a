/*
 * Builds the configuration that a client gets and pays the rewards for advertisements out of the
 * same settings. GetConfig rewrites a copy of the loaded configuration for the caller and then
 * adds the parts that depend on the account. The collect handlers first compare the requested name
 * with a placement under "/Ads/Rewarded", then credit the reward, and only then build the refresh
 * for the answer.
 */
#include <functional>
#include <string_view>

#include "base/strings.h"
#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

// The remote configuration, and the rewards for advertisements that it describes.

namespace Velkor::Server {
namespace {

// Each name is a key of the player's AdRewardsAvailableAt and of the timers in the answer. With
// "TimedReward" before it, it is also the key of a placement: "ShopCoins" leads to
// "/Ads/Rewarded/TimedRewardShopCoins".
constexpr const char* TimedRewards[] = {"ShopCoins", "PlayVidas", "NoCoins"};
/// Where the configuration names a served page, which is then given in the player's language.
constexpr std::string_view PagesFolder = "{base}/pages/";

// Goes down through objects and arrays and changes their string values in place. Keys, numbers and
// nulls stay as they are.
void RewriteTexts(Json& json, const std::function<std::string(const std::string&)>& rewrite) {
    if (json.is_string()) json = rewrite(json.get<std::string>());
    if (!json.is_structured()) return;
    for (Json& member : json) RewriteTexts(member, rewrite);
}

Json TimersJson(const Call& call) {
    Json timers = Json::object();
    const auto& dates = call.Me().AdRewardsAvailableAt;
    for (const char* name : TimedRewards) {
        // A reward never claimed has no date yet and counts as available now.
        const DateTime date = dates.contains(name) ? dates.at(name) : call.Now;
        timers[name] = {{"Remaining", call.TimeUntil(date)}, {"AvailableDate", DateTimeOffset(date).ToString()}};
    }
    return Refreshed(call, timers);
}

// The client's names are not always ours: "Arcade" carries the ladder entitlement.
Json FeatureStateJson(const Account& player) {
    return {{"TodasCategorias", false},
            {"Arcade", player.Has(Entitlement::Ladder)},
            {"Consensus", player.Has(Entitlement::Consensus)},
            {"Marathon", player.Has(Entitlement::Marathon)},
            {"Zen", player.Has(Entitlement::Zen)},
            {"PalavraSecreta", player.Has(Entitlement::SecretWord)}};
}

// Levels are keyed by their number as text, and a level that the configuration lacks is created on
// first use. The last loop gives each level all three lists without touching those it has, so a
// level with just an avatar gets empty "Premios" and "Collectibles".
void AddLevelUnlocks(const Call& call, Json& levels) {
    const auto at = [&](int level) -> Json& { return levels[std::to_string(level)]; };
    for (const AvatarEntry& avatar : call.Data.Avatars) {
        if (avatar.Level > 1) at(avatar.Level)["Avatares"].push_back(AvatarJson(call, avatar));
    }
    for (const CollectibleEntry& item : call.Data.Collectibles) {
        if (item.Unlock != UnlockMethod::Level) continue;
        // A prize set of this one item is built only to take the item out again, which gives it
        // the same form here as in a prize.
        const Json prize = PrizeSetJson(call, call.Me(), {.Collectibles = {item.Key}});
        at(item.Value.value())["Collectibles"].push_back(prize.at("Collectibles").front());
    }
    for (Json& level : levels) {
        for (const char* list : {"Avatares", "Premios", "Collectibles"}) level.emplace(list, Json::array());
    }
}

Json GetConfig(const Call& call) {
    // This has to be a copy, since the loaded configuration serves all players and the changes
    // below are for one.
    Json config = call.Data.Config;
    RewriteTexts(config, [&](const std::string& text) {
        // Pages are tested first, because the plain replacement would also fit them and lose the
        // player's language. "{base}/pages/terms.html" becomes PageUrl("terms.html").
        if (text.starts_with(PagesFolder)) return call.PageUrl(text.substr(PagesFolder.size()));
        return Strings::Replace(text, "{base}", call.BaseUrl);
    });
    RewriteTexts(config["Notification"], [&](const std::string& text) { return call.Translate(text); });
    // The members below are set after the rewriting, so their texts are not rewritten again. Here
    // update keeps what else the configuration says under "NoAds".
    config["NoAds"].update(With(NoAdsJson(call.Me()), {{"PartidasJogadas", call.Me().MatchesPlayed()}}));
    config["TimedReward"] = TimersJson(call);
    config["BotConfig"] = {{"PlayerBot", call.Data.Tutor.Id.ToString()}};
    config["XpRoad"]["FeatureState"] = FeatureStateJson(call.Me());
    AddLevelUnlocks(call, config["XpRoad"]["PremioPorLevel"]);
    return config;
}

const Json& Placement(const Call& call, const std::string& key) {
    return call.Data.Setting("/Ads/Rewarded/" + key);
}

bool IsRequested(const Call& call, const Json& placement) {
    return placement.at("Name") == call.Body.Text("name");
}

/// The placement that the request names; throws when there is none.
const char* RequestedTimedReward(const Call& call) {
    for (const char* name : TimedRewards) {
        if (IsRequested(call, Placement(call, std::string("TimedReward") + name))) return name;
    }
    throw Refusal("Unknown placement.");
}

/// A claim that comes too early earns nothing. It is not refused, because the client could only try it again.
Json CollectTimedReward(const Call& call) {
    const std::string name = RequestedTimedReward(call);
    const Json& placement = Placement(call, "TimedReward" + name);
    Reward reward;
    // The date is a reference into the account, so setting it starts the cooldown. That runs from
    // the claim, not from when the reward fell due: with one hour, a claim at 14:20 opens the next
    // at 15:20.
    if (DateTime& availableAt = call.Me().AdRewardsAvailableAt[name]; availableAt <= call.Now) {
        availableAt = call.Now + TimeSpan::Parse(placement.at("Cooldown").get<std::string>());
        reward = RewardOf(placement.at("Premio"));
    }
    // An early claim comes through here with an empty reward, so its answer has the same form.
    // Awarding must precede TimersJson, whose refresh shows the new balance.
    const Json prize = Award(call, call.Me(), reward);
    return With(TimersJson(call), {{"PremiacaoRecebida", prize}});
}

Json CollectReward(const Call& call) {
    const Json& placement = Placement(call, "RewardCategory");
    if (!IsRequested(call, placement)) throw Refusal("Unknown placement.");
    // The award is an argument of Refreshed and so is credited before the refresh is taken.
    return Refreshed(call, {{"PremiacaoRecebida", Award(call, call.Me(), RewardOf(placement.at("Premio")))}});
}

/// Pays what the last match offered, whatever amount the request names.
Json CollectDoubleXp(const Call& call) {
    // Only the name of the placement matters here. Unlike the other two handlers, this one reads
    // no "Premio" from it.
    if (!IsRequested(call, Placement(call, "RewardDoubleXp"))) throw Refusal("Unknown placement.");
    return Refreshed(call, {{"PremiacaoRecebida", AwardDoubling(call, call.Me(), Doubling::Xp)}});
}

}  // namespace

Routes ConfigRoutes() {
    return {
        {"config/get", GetConfig},
        {"timedreward/collect", CollectTimedReward, RouteKind::Once},
        {"reward/collect", CollectReward, RouteKind::Once},
        {"reward/collectdoublexp", CollectDoubleXp, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
