#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/account.h"
#include "server/json.h"
#include "server/word_lists.h"

// The data files of assets/server, which explain their own fields.

namespace Velkor::Server {

struct SpanRange {
    TimeSpan Min;
    TimeSpan Max;
    REFLECTED(SpanRange);
};

struct ClassicRules {
    Reward RoundPrize, PrizePerPoint, WinPrize, DrawPrize;
    TimeSpan ExpiresAfter;
    int JoinBotPercent = 0;
    SpanRange BotReplyAfter, BotChallengeEvery;
    int MaxOpenChallenges = 0;
    std::vector<Verdict> BotAnswers;
    REFLECTED(ClassicRules);
};

struct DailyGoalRules {
    int Rounds = 1;
    Reward Prize;
    REFLECTED(DailyGoalRules);
};

struct SecretWordRules {
    Reward PlayPrize, WinPrize, QuickWinPrize;
    int QuickWinGuesses = 0;
    bool LongestSecrets = false;
    REFLECTED(SecretWordRules);
};

struct ConsensusRules {
    std::vector<int> WordPoints;
    Reward PlayPrize, PrizePerWord, WinPrize;
    REFLECTED(ConsensusRules);
};

struct MarathonRules {
    TimeSpan Duration, FreeRunEvery, BonusTime, BonusTimeDecay;
    int RightPoints = 0;
    int RarePoints = 0;
    Reward PlayPrize, PrizePerWord;
    int Rivals = 0;
    int TopRivalPoints = 0;
    std::vector<Reward> PrizeByPosition;
    bool ForgivesAccentedInitial = false;  ///< As some servers do, which take "ÉCLAIR" for a word with E.
    REFLECTED(MarathonRules);
};

struct TierRules {
    int TopRivalPoints = 0;
    std::vector<int> GemsByPosition;
    Reward PromotionPrize, AccessPrize;
    REFLECTED(TierRules);
};

struct LeagueRules {
    TimeSpan Duration;
    int Rivals = 0;
    int WinPoints = 0;
    int Promoted = 0;
    int Relegated = 0;
    std::vector<TierRules> Tiers;
    REFLECTED(LeagueRules);
};

struct GameRules {
    int MaxLevel = 1;
    int InitialGems = 0;
    bool GoogleCmpEnabled = false;
    Reward InvitationPrize;
    ClassicRules Classic;
    DailyGoalRules DailyGoal;
    SecretWordRules SecretWord;
    ConsensusRules Consensus;
    MarathonRules Marathon;
    LeagueRules League;
    REFLECTED(GameRules);
};

struct MissionTitle {
    GameMode Mode = GameMode::Classic;
    MissionGoal Goal = MissionGoal::Matches;
    std::string Text;
    REFLECTED(MissionTitle);
};

struct MilestoneInfo {
    int Total = 0;
    Reward Prize;
    REFLECTED(MilestoneInfo);
};

using MissionPools = std::vector<std::vector<MissionInfo>>;

struct MissionCatalog {
    std::vector<MissionTitle> Titles;
    MissionPools Daily, Weekly;
    std::vector<MilestoneInfo> Milestones;
    REFLECTED(MissionCatalog);
};

struct ChallengerEntry {
    std::string Key, Name, FullName, Description;
    int Difficulty = 0;
    int Skill = 0;
    std::vector<Reward> Prizes;

    Guid Id() const { return StableId("challenger/" + Key); }
    std::string Thumbnail() const { return "pictures/challengers/" + Key + "_thumb.svg"; }
    std::string Picture() const { return "pictures/challengers/" + Key + ".svg"; }
    REFLECTED(ChallengerEntry);
};

struct CostEntry {
    int Tipo = 0;
    int Valor = 0;
    REFLECTED(CostEntry);
};

struct LadderEntry {
    std::string Title, Announcement;
    TimeSpan Duration, Cooldown;
    CostEntry RetryCost;
    std::vector<ChallengerEntry> Challengers;

    int RoundsPerStep() const { return static_cast<int>(Challengers.front().Prizes.size()); }
    int Rounds() const { return RoundsPerStep() * static_cast<int>(Challengers.size()); }
    REFLECTED(LadderEntry);
};

NAMED_ENUM(UnlockMethod, Coins = 1, Gems, Level, Ladder, Liga, Social, Default);

struct CollectibleEntry {
    std::string Key, Name;
    UnlockMethod Unlock = UnlockMethod::Default;
    std::optional<int> Value;

    Guid Id() const { return StableId(Key); }
    std::string Kind() const { return Key.substr(0, Key.find('/')); }
    std::string Identifier() const { return Key.substr(Key.find('/') + 1); }
    bool IsForSale() const { return Unlock == UnlockMethod::Coins || Unlock == UnlockMethod::Gems; }
    bool IsOwnedBy(const Account& player) const;
    REFLECTED(CollectibleEntry);
};

struct AvatarEntry {
    std::string Key;
    int Level = 1;

    Guid Id() const { return StableId("avatar/" + Key); }
    std::string Picture() const { return "pictures/avatars/" + Key + ".svg"; }
    REFLECTED(AvatarEntry);
};

struct ProductEntry {
    std::string Id, Name;
    double Usd = 0;
    int Coins = 0;
    int Gems = 0;
    bool MostPopular = false;
    Entitlement Grants = Entitlement::None;
    REFLECTED(ProductEntry);
};

struct LocaleEntry {
    std::string Code, Name;
    REFLECTED(LocaleEntry);
};

/// Everything that the server reads from its folder of assets.
class GameData {
public:
    /// Throws FormatError, naming the file.
    explicit GameData(const std::filesystem::path& folder);

    Json Config;
    GameRules Rules;
    MissionCatalog Missions;
    std::vector<LadderEntry> Ladders;
    std::vector<CollectibleEntry> Collectibles;
    std::vector<AvatarEntry> Avatars;
    std::vector<ProductEntry> Products;
    std::vector<LocaleEntry> Languages, Countries;
    std::vector<Account> Bots;                     ///< Those that can be found, followed and challenged.
    Account Tutor;                                 ///< The opponent of a player's first match.
    Account Veteran;                               ///< The account that every new database starts with.
    std::map<std::string, std::string> Downloads;  ///< Pictures and pages, by their path.

    /// A value of the configuration, by a JSON pointer such as "/Liga/MinLevel".
    const Json& Setting(const std::string& pointer) const;
    int IntSetting(const std::string& pointer) const;
    TimeSpan SpanSetting(const std::string& pointer) const;

    /// Also the tutor and the ladders' challengers. Null for anybody else.
    const Account* FindBot(const Guid& id) const;
    // These four throw a Refusal when there is none.
    const WordLists& ListsOf(const std::string& language) const;
    /// Also a retired category, which still judges the rounds that were dealt with it.
    const Category& CategoryOf(const Guid& id) const;
    /// Only a category that is dealt now: a new game or round in a retired one is refused as in an unknown one.
    const Category& DealtCategoryOf(const Guid& id) const;
    const CollectibleEntry& CollectibleOf(const std::string& key) const;

    /// The English text itself when it has no translation.
    std::string Translate(const std::string& english, const std::string& language) const;
    /// A text that holds a count. A language whose words change with the number, as Russian's do, gives each form
    /// under its code and the form's name ("ru-few"); one that gives only the code uses that for every count.
    std::string Translate(const std::string& english, const std::string& language, int count) const;

private:
    void LoadBots(const Json& json);
    const Category& FindCategory(const Guid& id, bool retiredToo) const;

    std::filesystem::path folder_;
    std::vector<Account> challengers_;
    std::map<std::string, std::map<std::string, std::string>> translations_;
    /// Read when a language is first asked for.
    mutable std::map<std::string, WordLists> lists_;
};

}  // namespace Velkor::Server
