/*
 * Serves the ladder, a climb through challengers in which a won match moves the player up one
 * round. The handlers reach the player's climb through CurrentAscent, which first opens the next
 * edition if the last has run out; those that name a ladder pass RequestedAscent's id check before
 * that. Start creates a match against the present challenger and notes its id in the climb, and
 * Play settles a match and advances the climb if the ids agree. Step and round are not stored but
 * worked out from RoundsWon.
 */
#include <algorithm>

#include "base/lists.h"
#include "server/bots.h"
#include "server/matches.h"
#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

// Each player has one open ladder at a time, and the next opens when it ends.

namespace Velkor::Server {
namespace {

// Shortens the round for harder challengers: a difficulty of 5 takes 2 seconds off LongestRound in
// Start.
constexpr double SecondsLessPerDifficulty = 0.4;

enum class StepStatus { Done, Current, Locked };

const LadderEntry& EditionOf(const GameData& data, int edition) {
    // Edition numbers keep growing while the ladders repeat: with 3 ladders, edition 7 uses the
    // one at index 1.
    return Lists::At(data.Ladders, edition % Lists::Count(data.Ladders));
}

Guid EditionId(int edition) {
    // Built from the number alone, so the id that ListScheduled announces is the one the edition
    // bears once it opens.
    return StableId("ladder/" + std::to_string(edition));
}

/// It outlasts the editions, so a screen that was opened in the last one still finds a ladder.
Guid InstanceId(const Account& player) {
    return Guid::FromName(player.Id, "ladder");
}

// Serves steps and rounds alike; both arguments count from 0 in the same unit. When current lies
// past the last index, as on a complete ladder, all come out as Done.
StepStatus StatusOf(int index, int current) {
    if (index == current) return StepStatus::Current;
    return index < current ? StepStatus::Done : StepStatus::Locked;
}

/// The caller's place on the ladder that is open now.
struct Ascent {
    // A reference into the player's account: writing through it changes the stored climb, even
    // when the Ascent itself is const.
    LadderClimb& Climb;
    const LadderEntry& Ladder;

    // RoundsWon counts over the whole ladder and does not restart at a new step.
    bool IsComplete() const { return Climb.RoundsWon >= Ladder.Rounds(); }
    // Both from 0. On a complete ladder the round lies one past the last step's end.
    int Step() const { return std::min(Climb.RoundsWon, Ladder.Rounds() - 1) / Ladder.RoundsPerStep(); }
    // With 12 rounds at 3 per step, 7 wins give step 2 and round 1. At 12 wins the step is held at
    // 3, so that Challenger() still finds an entry, and the round becomes 3.
    int Round() const { return Climb.RoundsWon - Step() * Ladder.RoundsPerStep(); }
    const ChallengerEntry& Challenger() const { return Lists::At(Ladder.Challengers, Step()); }
};

Ascent CurrentAscent(const Call& call) {
    LadderClimb& climb = call.Me().Ladder;
    if (climb.EndsAt <= call.Now) {
        const int next = climb.Edition + 1;
        // The new time runs from this request, not from the old end, so a long absence skips no
        // edition. Fields not named here, such as RoundsWon and Match, fall back to their
        // defaults.
        climb = {.Edition = next, .EndsAt = call.Now + EditionOf(call.Data, next).Duration};
    }
    return {climb, EditionOf(call.Data, climb.Edition)};
}

Ascent RequestedAscent(const Call& call) {
    if (call.Request().Id("PlayerLadder") != InstanceId(call.Me())) throw Refusal("Unknown ladder.");
    return CurrentAscent(call);
}

Json LadderJson(const Call& call, const Ascent& ascent) {
    // TotalRodadas is the number of rounds in one step, not in the ladder.
    return {{"Id", EditionId(ascent.Climb.Edition).ToString()},  {"PlayerLadder", InstanceId(call.Me()).ToString()},
            {"Titulo", call.Translate(ascent.Ladder.Title)},     {"TotalSteps", ascent.Ladder.Challengers.size()},
            {"TotalRodadas", ascent.Ladder.RoundsPerStep()},     {"TempoRestante", call.TimeUntil(ascent.Climb.EndsAt)},
            {"Cooldown", call.TimeUntil(ascent.Climb.FreeTryAt)}};
}

Json ChallengerJson(const Call& call, const ChallengerEntry& challenger) {
    return {{"Id", challenger.Id().ToString()},
            {"AvatarThumbUrl", call.Url(challenger.Thumbnail())},
            {"AvatarFullUrl", call.Url(challenger.Picture())},
            {"Nome", challenger.Name},
            {"NomeCompleto", challenger.FullName},
            {"Descricao", call.Translate(challenger.Description)},
            {"Dificuldade", challenger.Difficulty}};
}

Json StepJson(const Call& call, const Ascent& ascent, int step) {
    const ChallengerEntry& challenger = Lists::At(ascent.Ladder.Challengers, step);
    const int perStep = ascent.Ladder.RoundsPerStep();
    Json rounds = Json::array();
    for (int round = 0; round < perStep; ++round) {
        // The round's index is taken over the whole ladder to be comparable with RoundsWon: at 3
        // per step, round 1 of step 2 is index 7.
        rounds.push_back({{"Numero", round + 1},
                          {"Status", StatusOf(step * perStep + round, ascent.Climb.RoundsWon)},
                          {"Premiacao", PrizeSetJson(call, call.Me(), Lists::At(challenger.Prizes, round))}});
    }
    // Divides the wins directly instead of using Ascent::Step(), which stops at the last step.
    // With 12 of 12 rounds won the quotient is 4, past the last index 3, so the last step shows as
    // Done.
    return {{"Status", StatusOf(step, ascent.Climb.RoundsWon / perStep)},
            {"Numero", step + 1},
            {"Challenger", ChallengerJson(call, challenger)},
            {"Rodadas", rounds}};
}

Json List(const Call& call) {
    const Ascent ascent = CurrentAscent(call);
    // Step() stays on the last step of a complete ladder, so the status has to come from
    // IsComplete().
    const Json step = {{"Status", ascent.IsComplete() ? StepStatus::Done : StepStatus::Current},
                       {"Numero", ascent.Step() + 1},
                       {"Challenger", ChallengerJson(call, ascent.Challenger())},
                       {"RodadaAtual", ascent.Round() + 1}};
    const Json summary = With(LadderJson(call, ascent),
                              {{"Step", step}, {"Completa", ascent.IsComplete()}, {"Iniciada", ascent.Climb.Started}});
    return {{"Ladders", Json::array({summary})}};
}

Json ListScheduled(const Call& call) {
    // The Ascent is a temporary, but its Climb refers to the account and stays valid after it. The
    // call also moves an expired climb on, so that Edition + 1 below is really the next one.
    const LadderClimb& climb = CurrentAscent(call).Climb;
    const LadderEntry& next = EditionOf(call.Data, climb.Edition + 1);
    const Json announcement = {{"Id", EditionId(climb.Edition + 1).ToString()},
                               {"Title", call.Translate(next.Title)},
                               {"Body", call.Translate(next.Announcement)},
                               {"ImageUrl", call.Url(next.Challengers.back().Thumbnail())},
                               {"Cooldown", call.TimeUntil(climb.EndsAt)}};
    return {{"LaddersAgendadas", Json::array({announcement})}};
}

Json Get(const Call& call) {
    const Ascent ascent = RequestedAscent(call);
    // The flag may come again, from a summary that is out of date, when the new climb is already under way.
    if (call.Request().Flag("Recomecar") && ascent.IsComplete()) {
        // A restart keeps the edition and its end, so it gains no time. Wins, the started mark,
        // the noted match and the free-try time return to their defaults.
        ascent.Climb = {.Edition = ascent.Climb.Edition, .EndsAt = ascent.Climb.EndsAt};
    }
    // Built after a possible restart, so the steps show the climb as it now stands.
    Json steps = Json::array();
    for (int step = 0; step < Lists::Count(ascent.Ladder.Challengers); ++step)
        steps.push_back(StepJson(call, ascent, step));
    return With(LadderJson(call, ascent), {{"Steps", steps}, {"Custo", ToJson(ascent.Ladder.RetryCost)}});
}

/// Credits the round's reward and then the ladder's, in the order in which the client shows them.
Json LadderMatchJson(const Call& call, const Match& match, int round, const Reward& forRound, const Reward& forWin) {
    // A statement of its own, so that it is over before Award runs; within one expression the
    // order of the two would not be guaranteed.
    const Json answer = MatchJson(call, match, forRound);
    return Refreshed(call, With(answer, {{"PlayerLadder", InstanceId(call.Me()).ToString()},
                                         {"NumeroRodada", round + 1},
                                         {"PremiacaoRecebida", Award(call, call.Me(), forWin)}}));
}

Json Start(const Call& call) {
    const Ascent ascent = RequestedAscent(call);
    // Refused before the charge, so the player does not pay for a ladder that has no round left.
    if (ascent.IsComplete()) throw Refusal("The ladder is complete.");
    if (call.Request().Has("CustoRetry")) Charge(call, call.Me(), call.Request().Object("CustoRetry"));
    const ChallengerEntry& challenger = ascent.Challenger();
    const TimeSpan time = LongestRound - TimeSpan::FromSeconds(SecondsLessPerDifficulty * challenger.Difficulty);
    Match& match =
        CreateBotMatch(call, call.Player(challenger.Id()), call.Me(), GameMode::Ladder, call.Language(), time);
    // Only a win climbs, so a challenger is never flawless.
    if (match.Creator.RightWords() == CategoriesPerRound) match.Creator.Answers.back() = {};
    ascent.Climb.Started = true;
    // Play advances the climb for this match alone. Starting again overwrites the id, and the
    // earlier match can then no longer win a round.
    ascent.Climb.Match = match.Id;
    return LadderMatchJson(call, match, ascent.Round(), {}, {});
}

Json Play(const Call& call) {
    const Ascent ascent = RequestedAscent(call);
    // Taken before the win is counted, because the answer and the prize belong to the round just
    // played.
    const int round = ascent.Round();
    Match& match = MatchOf(call, call.Request().Id("Partida"));
    if (match.Mode != GameMode::Ladder) throw Refusal("That match belongs to no ladder.");
    // A match sent again after its end gets an answer with empty rewards and does not count twice.
    if (match.IsFinished()) return LadderMatchJson(call, match, round, {}, {});
    const Reward forRound = SubmitRound(call, match, call.Request());
    Conclude(call, match);
    match.Second.SawResult = true;
    Reward forWin;
    // The ids differ for a match from before a restart or from an earlier edition. It is still
    // settled and yields forRound, but moves nothing on the ladder.
    if (match.Id == ascent.Climb.Match) {
        const bool won = match.OutcomeFor(call.Me().Id) == Outcome::Won;
        // Must precede the increase of RoundsWon: a win in the last round of a step moves
        // Challenger() on to the next one, whose prizes are different.
        if (won) forWin = Lists::At(ascent.Challenger().Prizes, round);
        ascent.Climb.RoundsWon += won ? 1 : 0;
        const bool lost = match.OutcomeFor(call.Me().Id) == Outcome::Lost;
        // A loss starts the wait; any other result sets the time to now, which leaves none.
        ascent.Climb.FreeTryAt = lost ? call.Now + ascent.Ladder.Cooldown : call.Now;
    }
    return LadderMatchJson(call, match, round, forRound, forWin);
}

}  // namespace

Routes LadderRoutes() {
    return {
        {"ladder/list", List},
        {"ladder/ListAgendadas", ListScheduled},
        {"ladder/get", Get},
        {"ladder/partida", Start, RouteKind::Once},
        {"partida/playLadder", Play, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
