/*
 * Answers the partida calls, through which two players play the same letter and categories at
 * different times. A match starts in PlayFirst, with a round the caller has already played, or the
 * caller joins one in JoinRandom, which takes the empty second seat of another player's round or
 * has a bot create one. PlaySecond submits the second side and concludes the match, and Open shows
 * the result later. The handlers change the Match records in call.Saved in place: an empty
 * Second.Player leaves a round open to anybody, and BotRepliesAt holds the time of a bot's reply.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "base/lists.h"
#include "server/bots.h"
#include "server/matches.h"
#include "server/players.h"
#include "server/pushes.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

constexpr int OpponentsOffered = 8;
constexpr int SuggestedPlayers = 3;
constexpr TimeSpan ReplyAfterNudge = TimeSpan::FromSeconds(3);

// These numbers go out as Status in the match list, so reordering the names would change what the
// client reads.
enum class ListStatus { YourTurn = 1, SeeResult, Waiting };
enum class ChallengeKind { SimilarScore = 1, YourPace, Tough, OnlineNow, Rematch };

GameMode VersusMode(int number) {
    const auto mode = static_cast<GameMode>(number);
    if (mode != GameMode::Classic && mode != GameMode::Zen) throw Refusal("That mode has no such matches.");
    return mode;
}

/// The oldest round that a person has left for anybody to answer.
Match* FindOpenMatch(const Call& call, GameMode mode, const std::string& language) {
    // Invite leaves Second.Player empty when there is no opponent, and the empty id looks up just
    // those rounds. The list is walked from its end to meet the oldest first.
    const std::vector<Match*> open = call.Saved.MatchesOf(Guid());
    for (Match* match : std::views::reverse(open)) {
        const Account& creator = call.Player(match->Creator.Player);
        const bool fits = match->Mode == mode && match->Language == language;
        if (fits && &creator != &call.Me() && creator.CanMeet(call.Me())) return match;
    }
    return nullptr;
}

/// No record tells the client to create a round of its own.
Json JoinRandom(const Call& call) {
    const Fields wish = call.Body.Object("matchConfig");
    const GameMode mode = VersusMode(wish.Int("Mode"));
    const std::string language = call.Data.ListsOf(wish.Text("Lang")).Language;
    Account& me = call.Me();
    Match* match = FindOpenMatch(call, mode, language);
    // With a JoinBotPercent of 30, rolls below 30 create a bot match and the rest answer null. The
    // dice are thrown only if no person's round fits.
    if (!match && call.Dice.Next(100) < call.Data.Rules.Classic.JoinBotPercent) {
        match = &CreateBotMatch(call, PickBot(call, me), me, mode, language, BotRoundTime(call));
    }
    if (!match) return nullptr;
    // Filling the seat takes the round out of FindOpenMatch's reach. The planned bot reply is
    // dropped with it, or a bot could still answer in the caller's place. The life is spent only
    // here, so a null answer costs nothing.
    match->Second.Player = me.Id;
    match->BotRepliesAt.reset();
    SpendLife(call, me);
    return MatchJson(call, *match);
}

/// The round that the caller has drawn on the device.
Match ReadNewMatch(const Call& call, const Fields& round) {
    const WordLists& lists = call.Data.ListsOf(round.Text("Lang"));
    Match match{.Id = Guid::NewGuid(), .RoundId = Guid::NewGuid(), .Mode = VersusMode(round.Int("GameMode"))};
    match.Language = lists.Language;
    match.Letter = round.Text("Letra");
    match.Categories =
        Lists::Select(round.Objects("Respostas"), [](const Fields& answer) { return answer.Id("Categoria"); });
    // The set removes duplicates, so the two tests below catch different mistakes. Five answers
    // with one category repeated leave four in the set, and known falls short. Six answers with
    // one repeated leave five known categories, but the list still counts six. A category of
    // another language is not counted as known either.
    const std::set<Guid> drawn(match.Categories.begin(), match.Categories.end());
    const int known =
        Lists::CountIf(lists.Categories, [&](const Category& category) { return drawn.contains(category.Id); });
    if (known != CategoriesPerRound || Lists::Count(match.Categories) != known)
        throw Refusal("A round has five categories.");
    if (!Lists::Contains(lists.LettersFromWeight(1), match.Letter)) throw Refusal("Unknown letter.");
    match.Creator.Player = call.Me().Id;
    match.ExpiresAt = call.Now + call.Data.Rules.Classic.ExpiresAfter;
    return match;
}

/// A round for somebody who cannot be met is not lost: it becomes one that anybody may answer.
void Invite(const Call& call, Match& match, const Guid& id) {
    const Account* opponent = id.IsEmpty() ? nullptr : &call.Player(id);
    // Without an opponent the second seat stays empty, which is what opens the round to
    // FindOpenMatch.
    if (opponent == &call.Me() || (opponent && !opponent->CanMeet(call.Me()))) opponent = nullptr;
    if (opponent) match.Second.Player = opponent->Id;
    // The tutor of a first match plays later, like any bot: the player's first result shows the rival still to play.
    if (opponent && !opponent->IsBot()) {
        SendPush(call, *opponent, PushKind::Challenge, call.Me(), &match);
    } else {
        // This covers a bot opponent and an empty seat alike. A person who was challenged gets a
        // push instead, and no bot reply is planned.
        match.BotRepliesAt = call.After(call.Data.Rules.Classic.BotReplyAfter);
    }
}

Json PlayFirst(const Call& call, const Fields& round) {
    // The round is read and checked before it is added, so a refused one leaves no match behind.
    // Everything after this works on the stored record, not on a copy. The caller's side is
    // submitted before Invite tells the opponent.
    Match& match = call.Saved.Add(ReadNewMatch(call, round));
    SpendLife(call, call.Me());
    const Reward reward = SubmitRound(call, match, round);
    Invite(call, match, round.Id("Oponente"));
    return MatchJson(call, match, reward + ClaimOutcome(call, match, call.Me().Id));
}

Json PlaySecond(const Call& call, const Fields& round) {
    Match& match = MatchOf(call, round.Id("Partida"));
    if (match.Mode == GameMode::Ladder) throw Refusal("That match belongs to a ladder.");
    // A side that has played is answered with the match as it stands: submitting again neither
    // changes the score nor pays a second reward.
    if (match.SideOf(call.Me().Id).HasPlayed()) return MatchJson(call, match);
    const Reward reward = SubmitRound(call, match, round);
    // The match is concluded before the creator is told and before the outcome is claimed, since
    // both rest on the final result.
    Conclude(call, match);
    SendPush(call, call.Player(match.Creator.Player), PushKind::Finished, call.Me(), &match);
    return MatchJson(call, match, reward + ClaimOutcome(call, match, call.Me().Id));
}

Json Play(const Call& call) {
    const Fields round = call.Request();
    // A request without a match id brings a new round; one with an id answers an existing match.
    return round.Id("Partida").IsEmpty() ? PlayFirst(call, round) : PlaySecond(call, round);
}

/// Shows the prize of a finished match the first time.
Json Open(const Call& call) {
    Match& match = MatchOf(call, call.Body.Id("partida"));
    return MatchJson(call, match, ClaimOutcome(call, match, call.Me().Id));
}

// Finished is tested first, because a player who has played a finished match would otherwise be
// shown as Waiting.
ListStatus StatusFor(const Match& match, const Guid& player) {
    if (match.IsFinished()) return ListStatus::SeeResult;
    return match.SideOf(player).HasPlayed() ? ListStatus::Waiting : ListStatus::YourTurn;
}

// The caller must have played, somebody must hold the second seat, and no nudge may have been sent
// before. A round still open to anybody has no one to nudge.
bool CanNudge(const Match& match, const Guid& player) {
    return StatusFor(match, player) == ListStatus::Waiting && !match.Second.Player.IsEmpty() && !match.Nudged;
}

Json MatchSummaryJson(const Call& call, const Match& match) {
    const auto side = [&](const Guid& player) -> Json {
        // An open round has no opponent yet, so that side becomes null instead of a lookup with an
        // empty id.
        if (player.IsEmpty()) return nullptr;
        return {{"Player", SummaryJson(call, call.Player(player))},
                {"Score", match.OutcomeFor(player) == Outcome::Won ? 1 : 0}};
    };
    const Guid me = call.Me().Id;
    return {{"Id", match.Id.ToString()},
            {"GameMode", match.Mode},
            {"Player", side(me)},
            {"Oponente", side(match.SideAgainst(me).Player)},
            {"ExpiraEm", call.TimeUntil(match.ExpiresAt)},
            {"Status", StatusFor(match, me)},
            {"NudgeLiberado", CanNudge(match, me)},
            {"Language", match.Language},
            {"NumeroRodadas", 1}};
}

/// Leaves out matches whose result the caller has seen, and those with a player who is blocked.
Json SummariesJson(const Call& call, bool includeWaiting) {
    const Account& me = call.Me();
    const auto listed = Lists::Where(call.Saved.MatchesOf(me.Id), [&](const Match* match) {
        if (match->Mode == GameMode::Ladder || match->SideOf(me.Id).SawResult) return false;
        if (Lists::Contains(me.Blocked, match->SideAgainst(me.Id).Player)) return false;
        return includeWaiting || StatusFor(*match, me.Id) != ListStatus::Waiting;
    });
    return ArrayOf(listed, [&](const Match* match) { return MatchSummaryJson(call, *match); });
}

Json List(const Call& call) {
    return {{"Partidas", SummariesJson(call, true)}};
}

Json Nudge(const Call& call) {
    Match& match = MatchOf(call, call.Body.Id("partida"));
    if (!CanNudge(match, call.Me().Id)) throw Refusal("The opponent cannot be nudged.");
    match.Nudged = true;
    // A nudge can only bring a bot's reply forward. One due in ten minutes moves to three seconds
    // from now, while one due in a second keeps its time.
    if (match.BotRepliesAt) match.BotRepliesAt = std::min(*match.BotRepliesAt, call.Now + ReplyAfterNudge);
    SendPush(call, call.Player(match.Second.Player), PushKind::Nudge, call.Me(), &match);
    return nullptr;
}

Json ListChallenges(const Call& call) {
    Json challenges = Json::array();
    std::vector<const Account*> bots = BotsNear(call, call.Me());
    // Offers one bot and takes it off the list, so no bot appears under two kinds; a kind with
    // nobody left is skipped. Erasing invalidates iterators into the vector, so each call below
    // finds its bot afresh.
    const auto offer = [&](ChallengeKind kind, auto bot) {
        if (bot == bots.end()) return;
        challenges.push_back({{"Player", SummaryJson(call, **bot)}, {"TipoDesafio", kind}});
        bots.erase(bot);
    };
    // The order of the offers decides who gets which kind. With bots A to E, where only C has a
    // Lost count above zero, C is the rematch, A and B take the next two kinds, a random one of D
    // and E is OnlineNow, and the other is Tough.
    offer(ChallengeKind::Rematch,
          std::ranges::find_if(bots, [&](const Account* bot) { return call.Me().RivalryWith(bot->Id).Lost > 0; }));
    offer(ChallengeKind::SimilarScore, bots.begin());
    offer(ChallengeKind::YourPace, bots.begin());
    offer(ChallengeKind::OnlineNow, bots.begin() + call.Dice.Next(Lists::Count(bots)));
    offer(ChallengeKind::Tough, std::ranges::max_element(bots, {}, &Account::BotSkill));
    return {{"Desafios", challenges}};
}

/// The players first, then bots, up to the limit.
std::vector<const Account*> FillWithBots(const Call& call, std::vector<const Account*> players, int limit) {
    // Null entries come from ListSuggestions, where a friend's id may belong to no account. They
    // must go before the list is used.
    std::erase_if(
        players, [&](const Account* player) { return !player || player == &call.Me() || !player->CanMeet(call.Me()); });
    for (const Account* bot : BotsNear(call, call.Me())) {
        if (!Lists::Contains(players, bot)) players.push_back(bot);
    }
    // The smaller number is taken so that resize cannot grow the list, which would add null
    // pointers. Two players and ten bots with a limit of eight give the two players and six bots.
    players.resize(static_cast<std::size_t>(std::min(Lists::Count(players), limit)));
    return players;
}

Json ListOpponents(const Call& call) {
    const std::string language = call.Body.Text("langPartida");
    std::vector<const Account*> people;
    for (const Account* person : call.Saved.Accounts()) {
        if (person->Language == language && person->MatchesPlayed() > 0) people.push_back(person);
    }
    return PlayerListJson(call, FillWithBots(call, people, OpponentsOffered));
}

Json ListSuggestions(const Call& call) {
    const auto friends =
        Lists::Select(call.Body.Ids("facebookFriends"), [&](const Guid& id) { return call.FindPlayer(id); });
    return With(PlayerListJson(call, FillWithBots(call, friends, SuggestedPlayers)),
                {{"Partidas", SummariesJson(call, false)}});
}

Json ScheduleBots(const Call& call) {
    // Calling again restarts the wait from the present moment.
    call.Me().BotChallengeAt = call.After(call.Data.Rules.Classic.BotChallengeEvery);
    return nullptr;
}

Json UnscheduleBots(const Call& call) {
    call.Me().BotChallengeAt.reset();
    return nullptr;
}

}  // namespace

Routes MatchRoutes() {
    return {
        {"partida/random", JoinRandom, RouteKind::Once},
        {"partida/play", Play, RouteKind::Once},
        // A finished match can be opened again as it stands, with its prize shown the first time only.
        {"partida/get", Open, RouteKind::Once},
        {"partida/list", List},
        {"partida/nudge", Nudge, RouteKind::Once},
        {"partida/desafios", ListChallenges},
        {"partida/oponentes", ListOpponents},
        {"partida/sugestoes", ListSuggestions},
        {"partida/schedule", ScheduleBots},
        {"partida/unschedule", UnscheduleBots},
    };
}

}  // namespace Velkor::Server
