#include "server/bots.h"

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "server/players.h"

namespace Velkor::Server {
namespace {

constexpr int NearbyBots = 10;
constexpr double SlipChance = 0.12;
constexpr double WildGuessChance = 0.3;
constexpr double SlowestSecondsPerWord = 11;
constexpr double SecondsSavedPerSkill = 0.07;
/// The share of their final points with which rivals start, so that a new ranking is not a column of zeros.
constexpr double HeadStart = 0.12;

/// Mostly a common word, now and then a rare one.
const Word& Recall(Random& dice, std::span<const Word> words) {
    return Lists::At(words, FloorToInt(std::pow(dice.NextDouble(), 2.5) * Lists::Count(words)));
}

std::string Misspell(Random& dice, const std::string& word) {
    std::u32string letters = Strings::ToUtf32(word);
    if (letters.size() < 5) return word;
    const auto at = static_cast<std::size_t>(dice.Next(2, Lists::Count(letters)));
    std::swap(letters[at - 1], letters[at]);
    return Strings::ToUtf8(letters);
}

std::string Improvise(const World& world, const Account& bot, const Match& match, const Category& category) {
    Random& dice = world.Dice;
    const std::span<const Word> words = category.WordsOf(match.Letter);
    if (!words.empty() && dice.Chance(bot.BotSkill / 100.0)) {
        const std::string& word = Recall(dice, words).Text;
        return dice.Chance(SlipChance) ? Misspell(dice, word) : word;
    }
    const std::vector<Category>& all = world.Data.ListsOf(match.Language).Categories;
    const std::span<const Word> others = Lists::At(all, dice.Next(Lists::Count(all))).WordsOf(match.Letter);
    return !others.empty() && dice.Chance(WildGuessChance) ? Recall(dice, others).Text : "";
}

/// A word that the rules have bots aim at. Where the letter has too few words for a rare one, the rarest is right.
std::string Aim(Random& dice, const Category& category, const std::string& letter, Verdict verdict) {
    const std::span<const Word> words = category.WordsOf(letter);
    if (words.empty() || verdict == Verdict::Wrong) return "";
    if (verdict == Verdict::Rare) return words.back().SpeltFor(letter);
    const std::string& common = words.front().SpeltFor(letter);
    return verdict == Verdict::HalfRight ? Misspell(dice, common) : common;
}

std::string DrawLetter(Random& dice, const WordLists& lists) {
    std::vector<std::string> bag;
    for (const WordLists::Letter& letter : lists.Letters) {
        bag.insert(bag.end(), static_cast<std::size_t>(letter.Weight), letter.Text);
    }
    return dice.Pick(bag);
}

/// Prefers categories that the player has unlocked and that offer a choice of answers.
std::vector<Guid> DrawCategories(Random& dice, const WordLists& lists, const std::string& letter, int level) {
    auto pool = Lists::Select(lists.Categories, [](const Category& category) { return &category; });
    dice.Shuffle(pool);
    std::ranges::stable_sort(pool, {}, [&](const Category* category) {
        const std::size_t answers = category->WordsOf(letter).size();
        return std::tuple(answers == 0, category->Level > level, answers < 2);
    });
    pool.resize(CategoriesPerRound);
    return Lists::Select(pool, &Category::Id);
}

}  // namespace

std::vector<const Account*> BotsNear(const World& world, const Account& player) {
    std::vector<const Account*> bots;
    for (const Account& bot : world.Data.Bots) {
        if (player.CanMeet(bot)) bots.push_back(&bot);
    }
    std::ranges::stable_sort(bots, {}, [&](const Account* bot) { return std::abs(bot->Level - player.Level); });
    return bots;
}

const Account& PickBot(const World& world, const Account& player) {
    const std::vector<const Account*> bots = BotsNear(world, player);
    if (bots.empty()) return world.Data.Tutor;
    return *Lists::At(bots, world.Dice.Next(std::min(NearbyBots, Lists::Count(bots))));
}

MatchSide PlayAsBot(const World& world, const Account& bot, const Match& match, TimeSpan time) {
    MatchSide side{.Player = bot.Id, .Time = time, .SawResult = true};
    const double secondsPerWord = SlowestSecondsPerWord - SecondsSavedPerSkill * bot.BotSkill;
    double secondsLeft = time.TotalSeconds();
    const std::vector<Verdict>& aims = world.Data.Rules.Classic.BotAnswers;
    for (const Guid& id : match.Categories) {
        const Category& category = world.Data.CategoryOf(id);
        const auto answer = [&] {
            if (aims.empty()) return Improvise(world, bot, match, category);
            const int index = std::min(Lists::Count(side.Answers), Lists::Count(aims) - 1);
            return Aim(world.Dice, category, match.Letter, Lists::At(aims, index));
        };
        const std::string text = secondsLeft > 0 ? answer() : "";
        secondsLeft -= text.empty() ? secondsPerWord / 2 : secondsPerWord;
        side.Answers.push_back({text, category.Judge(match.Letter, text)});
    }
    return side;
}

Match& CreateBotMatch(const World& world, const Account& bot, const Account& player, GameMode mode,
                      const std::string& language, TimeSpan time) {
    const WordLists& lists = world.Data.ListsOf(language);
    Match match{.Id = Guid::NewGuid(), .RoundId = Guid::NewGuid(), .Mode = mode, .Language = language};
    match.Letter = DrawLetter(world.Dice, lists);
    match.Categories = DrawCategories(world.Dice, lists, match.Letter, player.Level);
    match.Creator = PlayAsBot(world, bot, match, time);
    match.Second.Player = player.Id;
    match.ExpiresAt = world.Now + world.Data.Rules.Classic.ExpiresAfter;
    return world.Saved.Add(match);
}

TimeSpan BotRoundTime(const World& world) {
    return std::min(TimeSpan::FromSeconds(world.Dice.Next(40, 70)), LongestRound);
}

std::vector<Standing> Standings(const World& world, const Account& player, const Season& season, TimeSpan duration,
                                int rivals, int topRivalPoints) {
    Random dice(static_cast<std::uint64_t>(season.Seed));
    auto bots = Lists::Select(world.Data.Bots, [](const Account& bot) { return &bot; });
    dice.Shuffle(bots);
    const double elapsed =
        std::clamp(1 - (season.EndsAt - world.Now).TotalSeconds() / duration.TotalSeconds(), 0.0, 1.0);
    std::vector<Standing> standings = {{&player, season.Points}};
    for (int i = 0; i < rivals; ++i) {
        const double finalPoints = topRivalPoints * std::pow(1 - static_cast<double>(i) / rivals, 1.6);
        // Some rivals play early and some late, so they overtake each other.
        const double share = HeadStart + (1 - HeadStart) * std::pow(elapsed, dice.Range(0.5F, 1.3F));
        standings.push_back({Lists::At(bots, i), RoundToInt(finalPoints * share * dice.Range(0.85F, 1))});
    }
    SortStandings(standings);
    return standings;
}

void SortStandings(std::vector<Standing>& standings) {
    std::ranges::stable_sort(standings, std::greater(), &Standing::Points);
}

int PositionIn(const std::vector<Standing>& standings, const Account& player) {
    return Lists::FindIndex(standings, [&](const Standing& standing) { return standing.Player == &player; }) + 1;
}

Json RankingJson(const World& world, const std::vector<Standing>& standings) {
    int position = 0;
    return ArrayOf(standings, [&](const Standing& standing) {
        return With(SummaryJson(world, *standing.Player), {{"Posicao", ++position}, {"Pontuacao", standing.Points}});
    });
}

}  // namespace Velkor::Server
