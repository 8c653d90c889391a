/*
 * Turns the asset folder into the tables that the server consults, and answers look-ups on them.
 * The constructor reads the rules, catalogues, bots and served files at once. Word lists wait
 * until a language is asked for, then stay in a cache that even const methods fill. The look-ups
 * hand out references and pointers into these members, so the tables must not be altered while one
 * is in use. An unknown language, category or collectible is a Refusal, whereas an unknown bot
 * gives null and a missing translation gives the English text.
 */
#include "server/game_data.h"

#include <algorithm>
#include <string_view>

#include "base/field_table.h"
#include "base/files.h"
#include "base/lists.h"
#include "server/fields.h"

namespace Velkor::Server {

// These tables name the members that json.cpp reads and writes by reflection. A member missing
// here cannot be set from a data file: ReadFields refuses its key as unknown. A listed member that
// a file leaves out keeps its default from the header.
FIELD_TABLE(SpanRange, (), Min, Max);
FIELD_TABLE(ClassicRules, (), RoundPrize, PrizePerPoint, WinPrize, DrawPrize, ExpiresAfter, JoinBotPercent,
            BotReplyAfter, BotChallengeEvery, MaxOpenChallenges, BotAnswers);
FIELD_TABLE(DailyGoalRules, (), Rounds, Prize);
FIELD_TABLE(SecretWordRules, (), PlayPrize, WinPrize, QuickWinPrize, QuickWinGuesses, LongestSecrets);
FIELD_TABLE(ConsensusRules, (), WordPoints, PlayPrize, PrizePerWord, WinPrize);
FIELD_TABLE(MarathonRules, (), Duration, FreeRunEvery, BonusTime, BonusTimeDecay, RightPoints, RarePoints, PlayPrize,
            PrizePerWord, Rivals, TopRivalPoints, PrizeByPosition, ForgivesAccentedInitial);
FIELD_TABLE(TierRules, (), TopRivalPoints, GemsByPosition, PromotionPrize, AccessPrize);
FIELD_TABLE(LeagueRules, (), Duration, Rivals, WinPoints, Promoted, Relegated, Tiers);
FIELD_TABLE(GameRules, (), MaxLevel, InitialGems, GoogleCmpEnabled, InvitationPrize, Classic, DailyGoal, SecretWord,
            Consensus, Marathon, League);
FIELD_TABLE(MissionTitle, (), Mode, Goal, Text);
FIELD_TABLE(MilestoneInfo, (), Total, Prize);
FIELD_TABLE(MissionCatalog, (), Titles, Daily, Weekly, Milestones);
FIELD_TABLE(ChallengerEntry, (), Key, Name, FullName, Description, Difficulty, Skill, Prizes);
FIELD_TABLE(CostEntry, (), Tipo, Valor);
FIELD_TABLE(LadderEntry, (), Title, Announcement, Duration, Cooldown, RetryCost, Challengers);
FIELD_TABLE(CollectibleEntry, (), Key, Name, Unlock, Value);
FIELD_TABLE(AvatarEntry, (), Key, Level);
FIELD_TABLE(ProductEntry, (), Id, Name, Usd, Coins, Gems, MostPopular, Grants);
FIELD_TABLE(LocaleEntry, (), Code, Name);

namespace {

/// The name of the form that a count takes in a language: Russian has one for 1, 21, 31..., one for 2-4, 22-24... and
/// one for the rest; the other languages of the game have one for 1 and one for the rest.
std::string_view PluralForm(std::string_view language, int count) {
    if (language != "ru") return count == 1 ? "one" : "other";
    const int ones = count % 10;
    // The last two digits, which set the teens apart: 21 takes "one" but 11 and 111 take "many",
    // and 22 takes "few" but 12 and 112 take "many".
    const int tens = count % 100;
    if (ones == 1 && tens != 11) return "one";
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return "few";
    return "many";
}

/// Reads a file, or one member of it.
template <class T>
void Load(T& target, const std::filesystem::path& file, const char* member = nullptr) {
    // Stays outside the try because LoadYaml already puts the file's name in its parse errors;
    // inside, the name would appear twice.
    const Json json = LoadYaml(file);
    try {
        // A missing member throws here too, so that error also gets the file's name.
        target = FromJson<T>(member ? json.at(member) : json);
    } catch (const std::exception& error) {
        throw FormatError(file.string() + ": " + error.what());
    }
}

/// Gives a bot the past that a person of its level and skill would have.
void InventHistory(Account& bot) {
    // Whole-number arithmetic throughout. A bot of level 10 and skill 50 gets 40 Classic matches,
    // 18 wins, a best streak of 5, a streak of 2, 100 words of which 12 are rare, 360 guesses, a
    // best score of 80 and 1920 seconds of play. In every other mode it has 10 matches.
    for (const GameMode mode : EnumValues<GameMode>()) {
        if (mode == GameMode::Unknown) continue;
        ModeRecord& record = bot.Records[mode];
        record.Matches = bot.Level * (mode == GameMode::Classic ? 4 : 1);
        // Multiplies before it divides, since 50 / 110 alone would be 0. The divisor above 100
        // leaves even a bot of skill 100 some losses: 36 wins in 40.
        record.Wins = record.Matches * bot.BotSkill / 110;
        // The two minimums keep the record consistent: the current streak is at most the best one,
        // which is at most the wins.
        record.BestStreak = std::min(record.Wins, bot.BotSkill / 10);
        record.Streak = std::min(record.BestStreak, bot.Level % 4);
        record.Words = record.Matches * bot.BotSkill / 20;
        record.RareWords = record.Words / 8;
        record.Guesses = record.Matches * 9;
        // Divides first, so the score is a multiple of 8: a skill of 57 gives 11 * 8 = 88.
        record.BestScore = bot.BotSkill / 5 * 8;
        record.TotalTime = TimeSpan::FromSeconds(record.Matches * (60 - bot.BotSkill / 4));
    }
    bot.ConsensusWordsHidden = 6 * bot.Level;
    // One tier for every five levels, up to tier 6 from level 30 on: level 12 is in tier 2.
    bot.League.Tier = std::min(bot.Level / 5, 6);
}

// Level and skill must be set before the history is invented, because InventHistory derives each
// figure from them.
Account MakeAccount(const Guid& id, const std::string& name, const std::string& picture, int level, int skill) {
    Account account;
    account.Id = id;
    account.Code = CodeOf(id);
    account.Name = name;
    account.Avatar = picture;
    account.Level = level;
    account.BotSkill = skill;
    if (account.IsBot()) InventHistory(account);
    return account;
}

// The id comes from the name alone, so it is the same at each start, but renaming an entry makes
// it another player and two entries of one name would share an id. Name, Avatar and Level are
// required; the rest have defaults.
Account ReadAccount(const Json& entry) {
    const std::string name = entry.at("Name");
    Account account = MakeAccount(StableId("player/" + name), name, AvatarEntry{entry.at("Avatar")}.Picture(),
                                  entry.at("Level"), entry.value("Skill", 0));
    account.Country = entry.value("Country", "");
    account.FacebookId = entry.value("Facebook", "");
    account.Equipped = {{"theme", entry.value("Theme", "default")}, {"frame", entry.value("Frame", "default")}};
    return account;
}

}  // namespace

bool CollectibleEntry::IsOwnedBy(const Account& player) const {
    if (Unlock == UnlockMethod::Default) return true;
    // A Level item without a Value is owned at any level, because an empty optional compares below
    // every number. One whose level is not reached yet may still be owned through the player's own
    // collectibles.
    return (Unlock == UnlockMethod::Level && player.Level >= Value) || Lists::Contains(player.Collectibles, Key);
}

// Config is read from the parameter and not from folder_, which is declared later and so is not
// yet set at that point.
GameData::GameData(const std::filesystem::path& folder) : Config(LoadYaml(folder / "config.yaml")), folder_(folder) {
    Load(Rules, folder / "rules.yaml");
    Load(Missions, folder / "missions.yaml");
    Load(Ladders, folder / "ladders.yaml");
    Load(Collectibles, folder / "collectibles.yaml", "Items");
    Load(Avatars, folder / "collectibles.yaml", "Avatars");
    Load(Products, folder / "shop.yaml");
    Load(Languages, folder / "locales.yaml", "Languages");
    Load(Countries, folder / "locales.yaml", "Countries");
    Load(translations_, folder / "translations.yaml");
    // Must follow the loading of Ladders, from whose challengers LoadBots makes accounts.
    LoadBots(LoadYaml(folder / "bots.yaml"));
    for (const char* served : {"pictures", "pages"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder / served)) {
            if (!file.is_regular_file()) continue;
            // The key is relative to the folder and has forward slashes on every platform, such as
            // "pictures/avatars/KEY.svg", which is the form that the Picture methods build.
            Downloads[file.path().lexically_relative(folder).generic_string()] = Files::Read(file.path());
        }
    }
}

void GameData::LoadBots(const Json& json) {
    Tutor = ReadAccount(json.at("Tutor"));
    Veteran = ReadAccount(json.at("Veteran"));
    Bots = Lists::Select(json.at("Bots"), ReadAccount);
    for (const LadderEntry& ladder : Ladders) {
        for (const ChallengerEntry& entry : ladder.Challengers) {
            // A challenger's level is half its difficulty, rounded down: 15 gives level 7. These
            // accounts stay out of Bots, so they are found by id but are not among those offered
            // to players.
            challengers_.push_back(
                MakeAccount(entry.Id(), entry.Name, entry.Thumbnail(), entry.Difficulty / 2, entry.Skill));
        }
    }
}

// A pointer that leads nowhere throws the JSON library's exception, not a Refusal.
const Json& GameData::Setting(const std::string& pointer) const {
    return Config.at(Json::json_pointer(pointer));
}

int GameData::IntSetting(const std::string& pointer) const {
    return Setting(pointer).get<int>();
}

// The value must be text: a bare number in the YAML becomes a JSON number, and get throws on it.
TimeSpan GameData::SpanSetting(const std::string& pointer) const {
    return TimeSpan::Parse(Setting(pointer).get<std::string>());
}

// The veteran is not searched, so its id gives null.
const Account* GameData::FindBot(const Guid& id) const {
    for (const auto* group : {&Bots, &challengers_}) {
        const auto found = std::ranges::find(*group, id, &Account::Id);
        if (found != group->end()) return &*found;
    }
    return id == Tutor.Id ? &Tutor : nullptr;
}

const WordLists& GameData::ListsOf(const std::string& language) const {
    if (const auto loaded = lists_.find(language); loaded != lists_.end()) return loaded->second;
    // Checked before the code becomes part of a file name, so only listed languages reach the
    // disk.
    if (std::ranges::count(Languages, language, &LocaleEntry::Code) == 0) throw Refusal("Unknown language.");
    // If the load throws, nothing is cached and the next call tries again. Adding to a std::map
    // leaves references to its other entries valid, so lists handed out earlier stay usable.
    return lists_.emplace(language, WordLists::Load(folder_ / "content" / (language + ".yaml"))).first->second;
}

const Category& GameData::CategoryOf(const Guid& id) const {
    return FindCategory(id, true);
}

const Category& GameData::DealtCategoryOf(const Guid& id) const {
    return FindCategory(id, false);
}

const Category& GameData::FindCategory(const Guid& id, bool retiredToo) const {
    const auto findIn = [&](const WordLists& lists) -> const Category* {
        const auto dealt = std::ranges::find(lists.Categories, id, &Category::Id);
        if (dealt != lists.Categories.end()) return &*dealt;
        const auto retired = std::ranges::find(lists.Retired, id, &Category::Id);
        return retiredToo && retired != lists.Retired.end() ? &*retired : nullptr;
    };
    // An id is of one language's category, so the lists read already are looked in first: a player's rounds then read
    // only their own language's lists rather than those of every language before it.
    for (const auto& [language, lists] : lists_) {
        if (const Category* found = findIn(lists)) return *found;
    }
    // Runs after the loop over lists_ has ended, because ListsOf inserts into that map. An id that
    // is found nowhere, or a retired one when only dealt ones are wanted, causes every language to
    // be read before it is refused.
    for (const LocaleEntry& language : Languages) {
        if (lists_.contains(language.Code)) continue;
        if (const Category* found = findIn(ListsOf(language.Code))) return *found;
    }
    throw Refusal("Unknown category.");
}

const CollectibleEntry& GameData::CollectibleOf(const std::string& key) const {
    const auto found = std::ranges::find(Collectibles, key, &CollectibleEntry::Key);
    if (found == Collectibles.end()) throw Refusal("Unknown collectible.");
    return *found;
}

// Falls back in two steps: 3 in Russian looks for "ru-few", then the other overload looks for
// "ru", and then returns the English.
std::string GameData::Translate(const std::string& english, const std::string& language, int count) const {
    const auto versions = translations_.find(english);
    const std::string form = language + "-" + std::string(PluralForm(language, count));
    if (versions != translations_.end() && versions->second.contains(form)) return versions->second.at(form);
    return Translate(english, language);
}

std::string GameData::Translate(const std::string& english, const std::string& language) const {
    const auto versions = translations_.find(english);
    if (versions == translations_.end() || !versions->second.contains(language)) return english;
    return versions->second.at(language);
}

}  // namespace Velkor::Server
