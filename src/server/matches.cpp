/*
 * Takes matches from a submitted round to their end and describes them to the client. SubmitRound
 * judges a player's answers and books what the round earns and costs, Conclude settles the records
 * of both sides, and ClaimOutcome hands out the prize for the result. The rewards they return are
 * credited only when MatchJson passes them to Award. Bots go through the same Conclude, driven by
 * CatchUp, which handles whatever has come due by the world's time. Matches and accounts are
 * changed in place, and input that does not fit is met with a Refusal.
 */
#include "server/matches.h"

#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "server/bots.h"
#include "server/missions.h"
#include "server/players.h"
#include "server/pushes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

constexpr int LongestAnswer = 60;

// Goes through the match's categories rather than the answers sent, so the result has one entry
// for each category, in the same order. AnswerJson relies on that when it looks answers up by
// index. Answers for other categories are ignored, and of two for the same category the first
// counts.
std::vector<JudgedAnswer> JudgeAnswers(const World& world, const Match& match, const std::vector<Fields>& answers) {
    return Lists::Select(match.Categories, [&](const Guid& id) {
        const auto given = std::ranges::find(answers, id, [](const Fields& answer) { return answer.Id("Categoria"); });
        if (given == answers.end()) throw Refusal("A category of the round has no answer.");
        // Trimmed before it is cut, so that leading blanks use up none of the permitted length.
        const std::string text = Strings::Substring(Strings::Trim(given->OptionalText("Resposta")), 0, LongestAnswer);
        return JudgedAnswer{text, world.Data.CategoryOf(id).Judge(match.Letter, text)};
    });
}

void AddLeaguePoints(const World& world, Account& player, int points) {
    // Points that come at the very moment the league ends, or later, are dropped.
    if (player.League.EndsAt > world.Now) player.League.Points += points;
}

// A draw leaves the streak and the rivalry as they were: only a loss resets a streak.
void CountOutcome(const World& world, const Match& match, Account& player) {
    const Outcome outcome = match.OutcomeFor(player.Id);
    ModeRecord& record = player.Records[match.Mode];
    Rivalry& rivalry = player.Rivalries[match.SideAgainst(player.Id).Player];
    if (outcome == Outcome::Won) {
        CountWin(world, player, match.Mode);
        AddLeaguePoints(world, player, world.Data.Rules.League.WinPoints);
        // The streak grows before it is compared, so a streak and best of 4 both become 5.
        record.BestStreak = std::max(record.BestStreak, ++record.Streak);
        ++rivalry.Won;
    } else if (outcome == Outcome::Lost) {
        record.Streak = 0;
        ++rivalry.Lost;
    }
}

bool WantsChallenge(const World& world, const Account& player) {
    // A waiting match would end a new player's guided first one.
    if (player.MatchesPlayed() == 0) return false;
    // Counts the matches that wait for this player's own round. Those already played, and ladder
    // matches, take up no room.
    const int open = Lists::CountIf(world.Saved.MatchesOf(player.Id), [&](const Match* match) {
        return match->Mode != GameMode::Ladder && !match->SideOf(player.Id).HasPlayed();
    });
    return open < world.Data.Rules.Classic.MaxOpenChallenges;
}

// Null stands for a second side that nobody has taken yet. The score is 1 for the winner and 0
// otherwise, so a draw and an open match both show 0 on each side.
Json SideJson(const World& world, const Match& match, const Guid& player) {
    if (player.IsEmpty()) return nullptr;
    return {{"Player", PublicJson(world, world.Player(player))},
            {"Score", match.OutcomeFor(player) == Outcome::Won ? 1 : 0}};
}

Json RoundJson(const Match& match) {
    return {{"Id", match.RoundId.ToString()}, {"Numero", 1}, {"Letra", match.Letter}};
}

Json PlayableRoundJson(const World& world, const Match& match) {
    const Json categories =
        ArrayOf(match.Categories, [&](const Guid& id) { return CategoryJson(world.Data.CategoryOf(id)); });
    return With(RoundJson(match), {{"Categorias", categories}, {"Tempo", match.TimeForSecond().ToString()}});
}

Json AnswerJson(const MatchSide& side, std::size_t index) {
    // While the opponent has yet to play there are no answers to index, and each of their cells is
    // null.
    if (!side.HasPlayed()) return nullptr;
    const JudgedAnswer& answer = side.Answers[index];
    return {{"Resposta", answer.Text}, {"Pontuacao", PointsOf(answer.Result)}, {"Resultado", answer.Result}};
}

Json RoundResultJson(const Call& call, const Match& match, const Json& prize) {
    const MatchSide& mine = match.SideOf(call.Me().Id);
    const MatchSide& theirs = match.SideAgainst(call.Me().Id);
    Json answers = Json::array();
    for (std::size_t i = 0; i < match.Categories.size(); ++i) {
        answers.push_back({{"Categoria", CategoryJson(call.Data.CategoryOf(match.Categories[i]))},
                           {"Player", AnswerJson(mine, i)},
                           {"Oponente", AnswerJson(theirs, i)}});
    }
    return With(RoundJson(match), {{"Respostas", answers},
                                   {"PremiacaoRecebida", prize},
                                   {"Status", match.OutcomeFor(call.Me().Id)},
                                   {"TempoPlayer", mine.Time.ToString()},
                                   {"TempoOponente", theirs.Time.ToString()},
                                   {"PontuacaoPlayer", mine.Points()},
                                   {"PontuacaoOponente", theirs.Points()}});
}

}  // namespace

Match& MatchOf(const Call& call, const Guid& id) {
    Match* match = call.Saved.FindMatch(id);
    // SideOf gives the second side for anybody but the creator, so the player must be compared as
    // well. This turns away strangers, and also a match whose second side is still empty.
    if (!match || match->SideOf(call.Me().Id).Player != call.Me().Id) throw Refusal("Unknown match.");
    return *match;
}

// Fills in the caller's side but does not conclude the match. The returned reward is not yet
// credited.
Reward SubmitRound(const Call& call, Match& match, const Fields& round) {
    Account& me = call.Me();
    MatchSide& side = match.SideOf(me.Id);
    // Judging comes first, so a round that lacks a category is refused before the player is
    // charged or any count changes.
    side.Answers = JudgeAnswers(call, match, round.Objects("Respostas"));
    side.Time = std::min(round.Span("Tempo"), LongestRound);
    Charge(call, me, round.Objects("Despesas"));
    CountMatch(call, me, match.Mode, side.RightWords(), side.Count(Verdict::Rare)).TotalTime += side.Time;
    AddLeaguePoints(call, me, side.Points());
    ++CurrentDailyGoal(call, me).Rounds;
    const ClassicRules& rules = call.Data.Rules.Classic;
    // A side with 20 points earns the round's prize plus 20 times the prize per point.
    return rules.RoundPrize + rules.PrizePerPoint * side.Points();
}

// The second side's answers must be set before this, or the outcome is still open and nothing is
// counted. It must run once for a match, since each run adds to the records and rivalries again.
void Conclude(const World& world, Match& match) {
    match.ExpiresAt = world.Now + world.Data.Rules.Classic.ExpiresAfter;
    // A reply time left here would make CatchUp let a bot play the finished match again, instead
    // of erasing it when it expires.
    match.BotRepliesAt.reset();
    for (const Guid& id : {match.Creator.Player, match.Second.Player}) {
        // A side without a saved account has no records to update and is passed over.
        if (Account* person = world.Saved.FindAccount(id)) CountOutcome(world, match, *person);
    }
}

Reward ClaimOutcome(const World& world, Match& match, const Guid& player) {
    // The exchange marks the result as seen and gives the old mark, so the first claim can pay and
    // later ones give nothing. An unfinished match returns before the mark is set, which leaves
    // its prize to be claimed later.
    if (!match.IsFinished() || std::exchange(match.SideOf(player).SawResult, true)) return {};
    const ClassicRules& rules = world.Data.Rules.Classic;
    const Outcome outcome = match.OutcomeFor(player);
    if (outcome == Outcome::Lost) return {};
    return outcome == Outcome::Won ? rules.WinPrize : rules.DrawPrize;
}

void ReplyAsBot(const World& world, Match& match) {
    const Account& creator = world.Player(match.Creator.Player);
    // A bot that was invited answers itself. For any other second side a bot is picked to suit the
    // creator, and takes that side over.
    const Account* invited = world.Data.FindBot(match.Second.Player);
    const Account& bot = invited ? *invited : PickBot(world, creator);
    match.Second = PlayAsBot(world, bot, match, match.TimeForSecond());
    Conclude(world, match);
    SendPush(world, creator, PushKind::Finished, bot, &match);
}

void ChallengeAsBot(const World& world, Account& player) {
    const Account& bot = PickBot(world, player);
    const Match& match = CreateBotMatch(world, bot, player, GameMode::Classic, player.Language, BotRoundTime(world));
    SendPush(world, player, PushKind::Challenge, bot, &match);
}

// A due match either gets its bot's reply and is kept, or is erased. The erasing covers both a
// match with no reply pending and one whose reply was refused.
void CatchUp(const World& world) {
    for (Match* match : world.Saved.MatchesDue(world.Now)) {
        try {
            if (match->BotRepliesAt) {
                ReplyAsBot(world, *match);
                continue;
            }
        } catch (const Refusal&) {
            // One of its categories has left the word lists, so it can never be finished.
        }
        world.Saved.Erase(*match);
    }
    for (Account* player : world.Saved.AccountsDueChallenge(world.Now)) {
        if (WantsChallenge(world, *player)) ChallengeAsBot(world, *player);
        // Set even when no challenge was made, so that a player who wants none is not looked at
        // again on every run.
        player->BotChallengeAt = world.After(world.Data.Rules.Classic.BotChallengeEvery);
    }
}

// Not a plain description: it also credits the reward, so a reward must be passed in just once,
// and an empty one when the match is only shown.
Json MatchJson(const Call& call, const Match& match, const Reward& reward) {
    const Account& me = call.Me();
    const Json prize = Award(call, call.Me(), reward);
    // Decides which of the two round members is filled: the playable round before the caller has
    // played, the result after.
    const bool played = match.SideOf(me.Id).HasPlayed();
    const Guid opponent = match.SideAgainst(me.Id).Player;
    return MatchEndJson(call, reward.Xp,
                        {{"Id", match.Id.ToString()},
                         {"Versus", opponent.IsEmpty() ? Json() : VersusJson(me, opponent)},
                         {"Player", SideJson(call, match, me.Id)},
                         {"Oponente", SideJson(call, match, opponent)},
                         {"RodadaJogavel", played ? Json() : PlayableRoundJson(call, match)},
                         {"RodadaResultado", played ? RoundResultJson(call, match, prize) : Json()},
                         {"Finalizada", match.IsFinished()},
                         {"Language", match.Language},
                         {"GameMode", match.Mode},
                         {"Duracao", (match.Creator.Time + match.Second.Time).ToString()}});
}

// Used for the playable round and for the result, so a category looks the same in both.
Json CategoryJson(const Category& category) {
    return {{"Id", category.Id.ToString()},      {"Nome", category.Name},
            {"Descricao", category.Description}, {"Peso", category.Weight},
            {"LevelUnlock", category.Level},     {"OneWord", category.HasOnlySingleWords()},
            {"Dificuldade", category.Difficulty}};
}

}  // namespace Velkor::Server
