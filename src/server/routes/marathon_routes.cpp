/*
 * Runs the marathon, an event in which the player answers words against a clock, in as many runs
 * as the event's time allows. The account holds one MarathonSeat with the event's totals and,
 * inside it, the open run. Play opens or finds the run, takes the time spent off its clock, judges
 * the answer and scores it; Finish closes the run and adds it to the seat. Get pays the prize of
 * an ended event and replaces the seat's contents. The points of an unfinished run are not in the
 * event's total.
 */
#include <algorithm>
#include <limits>

#include "base/lists.h"
#include "base/strings.h"
#include "server/bots.h"
#include "server/missions.h"
#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

// A marathon is one player among bots, and the points of all the player's runs in it add up.

namespace Velkor::Server {
namespace {

constexpr int LargestStreakBonus = 8;
constexpr int PlayableLetterWeight = 3;
constexpr int EasyLetterWeight = 6;
constexpr int Easy = 1;
// Not an ordered scale together with Easy, so GetContent compares for equality and not for a
// range.
constexpr int VeryEasy = 4;

enum class EventStatus { New = 1, Running, Ended };

void StartNextEvent(const Call& call) {
    MarathonSeat& seat = call.Me().Marathon;
    // Starts from defaults, which drops the points, the entry mark and any open run. The two
    // records copied below are all that outlives an event.
    MarathonSeat next;
    next.EndsAt = call.Now + call.Data.Rules.Marathon.Duration;
    next.Seed = call.Dice.Next(std::numeric_limits<int>::max());
    next.BestPosition = seat.BestPosition;
    next.LongestRun = seat.LongestRun;
    // Assigned into the same object, so references to the seat that callers hold now show the new
    // event.
    seat = next;
}

/// An event that the player entered stays, ended, until its prize has been fetched.
MarathonSeat& CurrentSeat(const Call& call) {
    MarathonSeat& seat = call.Me().Marathon;
    // An event that ran out without the player entering has no result to show, so it is replaced
    // at once.
    if (seat.EndsAt <= call.Now && !seat.Entered) StartNextEvent(call);
    return seat;
}

EventStatus StatusOf(const Call& call, const MarathonSeat& seat) {
    // New means that the player has not entered yet, however long the event has been open.
    if (!seat.Entered) return EventStatus::New;
    return seat.EndsAt > call.Now ? EventStatus::Running : EventStatus::Ended;
}

Json EventJson(const Call& call, const MarathonSeat& seat) {
    return {{"Status", StatusOf(call, seat)},
            {"TempoRestante", call.TimeUntil(seat.EndsAt)},
            {"CooldownRetry", call.TimeUntil(seat.FreeRunAt)}};
}

const Reward& PrizeAt(const MarathonRules& rules, int position) {
    // Positions count from 1, and those beyond the list share its last prize: with 5 prizes,
    // position 9 gets the one at index 4.
    return Lists::At(rules.PrizeByPosition, std::min(position, Lists::Count(rules.PrizeByPosition)) - 1);
}

std::vector<Standing> EventStandings(const Call& call) {
    const MarathonRules& rules = call.Data.Rules.Marathon;
    return Standings(call, call.Me(), call.Me().Marathon, rules.Duration, rules.Rivals, rules.TopRivalPoints);
}

Json RowsJson(const Call& call, const std::vector<Standing>& standings) {
    Json rows = RankingJson(call, standings);
    for (Json& row : rows) {
        // The prize is looked up by the position already written in the row, so the two cannot
        // disagree.
        row["Premiacao"] = PrizeSetJson(call, call.Me(), PrizeAt(call.Data.Rules.Marathon, row.at("Posicao")));
    }
    return rows;
}

Json GetSummary(const Call& call) {
    // Even this summary can open a new event, because CurrentSeat replaces one that lapsed without
    // the player.
    const MarathonSeat& seat = CurrentSeat(call);
    return With(EventJson(call, seat), {{"Pontuacao", seat.Points}});
}

/// There is no call that collects the prize: it is credited when the ended event is fetched, and the next one opens.
Json Get(const Call& call) {
    MarathonSeat& seat = CurrentSeat(call);
    // Computed while the seat still holds the ended event; after StartNextEvent its points would
    // be gone.
    const std::vector<Standing> standings = EventStandings(call);
    Json event =
        With(EventJson(call, seat), {{"Resultado", nullptr}, {"Ranking", {{"Players", RowsJson(call, standings)}}}});
    if (StatusOf(call, seat) != EventStatus::Ended) return event;
    const int position = PositionIn(standings, call.Me());
    const Json prize = Award(call, call.Me(), PrizeAt(call.Data.Rules.Marathon, position));
    event["Resultado"] = Refreshed(
        call,
        {{"Posicao", position}, {"Streak", seat.BestStreak}, {"Pontuacao", seat.Points}, {"PremiacaoRecebida", prize}});
    // A BestPosition of 0 means none so far, and lower is better. It has to be set before
    // StartNextEvent, which carries it over.
    if (seat.BestPosition == 0 || position < seat.BestPosition) seat.BestPosition = position;
    StartNextEvent(call);
    // With no time left the lobby would reload under the prize.
    event["TempoRestante"] = call.TimeUntil(seat.EndsAt);
    return event;
}

Json GetContent(const Call& call) {
    const WordLists& lists = call.Data.ListsOf(call.Language());
    Json easy = Json::array();
    for (const Category& category : lists.Categories) {
        if (category.Difficulty == VeryEasy || category.Difficulty == Easy) easy.push_back(category.Id.ToString());
    }
    return {{"Letras", lists.LettersFromWeight(PlayableLetterWeight)},
            {"LetrasFaceisDisponiveis", lists.LettersFromWeight(EasyLetterWeight)},
            {"CategoriasFaceis", easy},
            {"Language", lists.Language}};
}

/// A run has no starting call: the first request that names none opens it and pays its entry.
MarathonRun& RequestedRun(const Call& call) {
    MarathonSeat& seat = CurrentSeat(call);
    const Fields request = call.Request();
    if (request.Id("Partida").IsEmpty()) {
        if (request.Has("CustoRetry")) Charge(call, call.Me(), request.Object("CustoRetry"));
        // Opening a run begins a new wait if the last is over; a run opened during the wait leaves
        // its end where it was.
        if (seat.FreeRunAt <= call.Now) seat.FreeRunAt = call.Now + call.Data.Rules.Marathon.FreeRunEvery;
        seat.Entered = true;
        // Overwrites a run that was left open. Its points are lost, since they reach the seat
        // through Finish.
        seat.Run = MarathonRun{.Id = Guid::NewGuid(), .TimeLeft = call.Data.SpanSetting("/Marathon/TempoMaximo")};
    } else if (!seat.Run || seat.Run->Id != request.Id("Partida")) {
        // Finish empties Run, so a run that has been closed is refused here as well.
        throw Refusal("Unknown run.");
    }
    // Expenses are charged on every request that gets this far, whether it opened the run or
    // continues it.
    Charge(call, call.Me(), request.Objects("Despesas"));
    return *seat.Run;
}

void RunClock(const Call& call, MarathonRun& run) {
    // The exchange returns the old flag and sets it, so a run is continued once at most. It is
    // reached only when time to continue was asked for, so other requests leave the flag alone.
    if (call.Request().Span("TempoContinuar") > TimeSpan::Zero() && !std::exchange(run.Continued, true)) {
        // Time still on the clock moves to TimePlayed before it is overwritten; otherwise it would
        // be missing from the run's length.
        run.TimePlayed += run.TimeLeft;
        run.TimeLeft = call.Data.SpanSetting("/Marathon/TempoContinuar");
    }
    // Capped at what is left, so a report of 9 seconds with 6 on the clock takes 6 and TimeLeft
    // ends at zero.
    const TimeSpan spent = std::min(call.Request().Span("TempoGasto"), run.TimeLeft);
    run.TimeLeft -= spent;
    run.TimePlayed += spent;
}

/// The marathon knows no half-right answers: under its clock a slip of the finger is forgiven.
Verdict JudgeAnswer(const Call& call) {
    const Fields request = call.Request();
    const std::string letter = request.Text("Letra");
    const std::string answer = Strings::ToUpper(Strings::Trim(request.OptionalText("Resposta")));
    const Verdict verdict = call.Data.DealtCategoryOf(request.Id("Categoria")).Judge(letter, answer);
    // With the rule on, accents are ignored on both sides: for the letter E, an answer beginning
    // with É passes.
    const bool forgiven = call.Data.Rules.Marathon.ForgivesAccentedInitial &&
                          Strings::RemoveAccents(answer).starts_with(Strings::RemoveAccents(letter));
    // A wrong initial outweighs the category's verdict, even if that found the word.
    if (!answer.starts_with(letter) && !forgiven) return Verdict::Wrong;
    return verdict == Verdict::HalfRight ? Verdict::Right : verdict;
}

int StreakBonus(const MarathonRun& run) {
    // Grows by 2 with every second word and stops at the maximum: a streak of 1 gives 0, 5 gives
    // 4, and 8 or more gives 8.
    return std::min(run.Streak / 2 * 2, LargestStreakBonus);
}

void ScoreWord(const Call& call, MarathonRun& run, bool rare) {
    const MarathonRules& rules = call.Data.Rules.Marathon;
    // Words is read before it grows, so the first word earns the full bonus. With a bonus of 5
    // seconds and a decay of 0.5, the third word earns 4, and from the eleventh on there is none.
    const TimeSpan bonus = std::max(rules.BonusTime - rules.BonusTimeDecay * run.Words, TimeSpan::Zero());
    // The clock never rises above the time a run starts with.
    run.TimeLeft = std::min(run.TimeLeft + bonus, call.Data.SpanSetting("/Marathon/TempoMaximo"));
    // The streak grows before StreakBonus is called, so the second word in a row already earns its
    // 2 extra points.
    run.BestStreak = std::max(run.BestStreak, ++run.Streak);
    run.Points += (rare ? rules.RarePoints : rules.RightPoints) + StreakBonus(run);
    ++run.Words;
    if (rare) ++run.RareWords;
}

Json ScoreJson(const MarathonRun& run) {
    return {{"Pontuacao", run.Points}, {"PontuacaoAdicional", StreakBonus(run)}, {"Streak", run.Streak}};
}

Json Play(const Call& call) {
    MarathonRun& run = RequestedRun(call);
    // The time spent comes off before the answer is scored, so the bonus is added to what is
    // really left.
    RunClock(call, run);
    const Verdict verdict = JudgeAnswer(call);
    if (verdict == Verdict::Wrong) {
        // A wrong answer breaks the streak and with it the bonus; points and words stay.
        run.Streak = 0;
    } else {
        ScoreWord(call, run, verdict == Verdict::Rare);
    }
    return {{"Partida", run.Id.ToString()},
            {"Score", ScoreJson(run)},
            {"TempoRestante", run.TimeLeft.ToString()},
            {"RodadaResultado", {{"Resultado", verdict}}}};
}

void CountRun(const Call& call, const MarathonRun& run, TimeSpan length) {
    MarathonSeat& seat = call.Me().Marathon;
    // Runs add up in the event, while streak, length and score keep the best single run.
    seat.Points += run.Points;
    seat.BestStreak = std::max(seat.BestStreak, run.BestStreak);
    seat.LongestRun = std::max(seat.LongestRun, length);
    ModeRecord& record = CountMatch(call, call.Me(), GameMode::Marathon, run.Words, run.RareWords);
    record.BestStreak = std::max(record.BestStreak, run.BestStreak);
    record.BestScore = std::max(record.BestScore, run.Points);
}

Json Finish(const Call& call) {
    // A copy, because the next line destroys the run that the reference points to.
    const MarathonRun run = RequestedRun(call);
    call.Me().Marathon.Run.reset();
    // Whatever is left on the clock counts too: 50 seconds played and 10 left make a length of 60.
    const TimeSpan length = run.TimePlayed + run.TimeLeft;
    // Must come before EventStandings, so that the player's row and position include this run.
    CountRun(call, run, length);
    const MarathonRules& rules = call.Data.Rules.Marathon;
    const Reward reward = rules.PlayPrize + rules.PrizePerWord * run.Words;
    const Json prize = Award(call, call.Me(), reward);
    const std::vector<Standing> standings = EventStandings(call);
    // The rows are in the order of the standings, so the player's position less 1 finds their row.
    const Json rows = RowsJson(call, standings);
    const Json stats = {{"PalavrasCorretas", run.Words},
                        {"PalavrasRaras", run.RareWords},
                        {"MaiorStreak", run.BestStreak},
                        {"MaiorTempo", length.ToString()}};
    return MatchEndJson(call, reward.Xp,
                        {{"Score", ScoreJson(run)},
                         {"PlayerRanking", Lists::At(rows, PositionIn(standings, call.Me()) - 1)},
                         {"PlayerStatsMarathon", stats},
                         {"PremiacaoRecebida", prize}});
}

}  // namespace

Routes MarathonRoutes() {
    return {
        {"marathon/resumo", GetSummary},
        {"marathon/get", Get},
        {"marathon/conteudo", GetContent},
        {"marathon/play", Play, RouteKind::Once},
        {"marathon/terminarPartida", Finish, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
