#include "server/switchboard.h"

#include <algorithm>

#include "base/clock.h"
#include "base/errors.h"
#include "base/lists.h"
#include "base/strings.h"
#include "server/bots.h"
#include "server/matches.h"
#include "server/missions.h"
#include "server/pushes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

constexpr std::size_t CallsRemembered = 2000;
/// The game's time-out for the first byte of an answer: one sent this long after its call came in never reaches it.
constexpr TimeSpan ClientGivesUpAfter = TimeSpan::FromSeconds(8);

int Number(const std::string& word, int minimum = 0) {
    const std::optional<int> number = Strings::ParseInt(word);
    if (!number || *number < minimum) throw ArgumentError(word + " is not a number from " + std::to_string(minimum));
    return *number;
}

/// The word's place among the choices.
int Choice(const std::string& word, const std::vector<std::string>& choices) {
    const int index = Lists::IndexOf(choices, word);
    if (index < 0) throw ArgumentError("expected " + Strings::Join(choices, " or "));
    return index;
}

TimeSpan Seconds(const std::string& word) {
    const std::optional<double> seconds = Strings::ParseDouble(word);
    if (!seconds) throw ArgumentError("expected a number of seconds");
    return TimeSpan::FromSeconds(*seconds);
}

bool IsOn(const std::string& word) {
    return Choice(word, {"on", "off"}) == 0;
}

std::string Joined(std::span<const std::string> words) {
    return Strings::Join({words.begin(), words.end()}, " ");
}

/// Replaces the value at a dotted path. What does not read as JSON is taken as text.
void Assign(Json& root, const std::string& path, const std::string& text) {
    const Json::json_pointer pointer("/" + Strings::Replace(path, ".", "/"));
    if (!root.contains(pointer)) throw ArgumentError("there is no " + path);
    const Json value = Json::parse(text, nullptr, false);
    root[pointer] = value.is_discarded() ? Json(text) : value;
}

/// What each kind of break puts in place of a member's value: each breaks a rule of the game's model.
const std::map<std::string, Json, std::less<>> Breaks = {
    {"blank", ""},
    {"negative", -1},
    {"empty", Guid().ToString()},
    // Every enumeration of the game's model keeps 0 for a value it does not know; an id, see UnknownId.
    {"unknown", 0},
};

/// What an unknown id becomes: one that names nothing the server has ever made.
const Json UnknownId = Guid::Parse("0badc0de-0000-4000-8000-000000000000").ToString();

/// The value that breaks `member`: the unknown kind gives an id in place of an id and 0 in place of anything else.
const Json& BreakingValue(const Json& member, const std::string& kind, const Json& value) {
    const bool isId = member.is_string() && Guid::TryParse(member.get_ref<const std::string&>());
    return kind == "unknown" && isId ? UnknownId : value;
}

/// Gives the first member of that name, depth first in the answer's order, the value of that kind of break; false when
/// there is none.
bool ReplaceFirst(Json& json, const std::string& member, const std::string& kind, const Json& value) {
    if (json.is_object()) {
        for (auto& [name, child] : json.items()) {
            if (name == member) {
                child = BreakingValue(child, kind, value);
                return true;
            }
            if (ReplaceFirst(child, member, kind, value)) return true;
        }
    }
    if (json.is_array()) {
        for (Json& child : json) {
            if (ReplaceFirst(child, member, kind, value)) return true;
        }
    }
    return false;
}

bool TakeOne(std::map<std::string, int>& counts, const std::string& route) {
    const auto found = counts.find(route);
    if (found == counts.end() || found->second == 0) return false;
    --found->second;
    return true;
}

std::string RightWord(const Category& category, const std::string& letter) {
    const std::span<const Word> words = category.WordsOf(letter);
    if (words.empty()) throw InvalidOperationError(category.Name + " has no word with " + letter);
    return words.front().SpeltFor(letter);
}

/// Gives a player who is in no league a seat in the lowest tier.
void Seat(const World& world, Account& player) {
    LeagueSeat& seat = player.League;
    if (seat.Tier > 0) return;
    seat.Id = Guid::NewGuid();
    seat.Tier = seat.BestTier = 1;
    seat.EndsAt = world.Now + world.Data.Rules.League.Duration;
}

/// Seats the player first when they are in no league.
void MoveToTier(const World& world, Account& player, int tier) {
    const int tiers = Lists::Count(world.Data.Rules.League.Tiers);
    if (tier > tiers) throw ArgumentError("there are " + std::to_string(tiers) + " tiers");
    Seat(world, player);
    player.League.Tier = tier;
    player.League.BestTier = std::max(player.League.BestTier, tier);
}

/// Gives the player the points that put them at that place once the league has ended.
void PlaceInLeague(const World& world, Account& player, int position) {
    const LeagueRules& rules = world.Data.Rules.League;
    LeagueSeat& seat = player.League;
    if (seat.Tier == 0) throw InvalidOperationError("the player is in no league");
    if (position > rules.Rivals + 1)
        throw ArgumentError("a league has " + std::to_string(rules.Rivals + 1) + " places");
    // The rivals' points as they will stand when the league ends, so the place holds whenever its result is asked.
    Season ended = seat;
    ended.EndsAt = world.Now;
    ended.Points = -1;
    const int topPoints = Lists::At(rules.Tiers, seat.Tier - 1).TopRivalPoints;
    std::vector<Standing> rivals = Standings(world, player, ended, rules.Duration, rules.Rivals, topPoints);
    rivals.pop_back();
    // Ties go to the player, who is listed first.
    const bool last = position > Lists::Count(rivals);
    seat.Points = last ? std::max(0, rivals.back().Points - 1) : Lists::At(rivals, position - 1).Points;
}

}  // namespace

struct Switchboard::Command {
    std::string_view Name;
    std::size_t FewestArguments;
    void (Switchboard::*Run)(Arguments);
};

const Switchboard::Command Switchboard::Commands[] = {
    {"level", 1, &Switchboard::SetLevel},
    {"league", 1, &Switchboard::JoinLeague},
    {"xp", 1, &Switchboard::SetXp},
    {"name", 1, &Switchboard::SetName},
    {"wallet", 2, &Switchboard::SetWallet},
    {"config", 2, &Switchboard::SetConfig},
    {"rule", 2, &Switchboard::SetRule},
    {"fail", 1, &Switchboard::Fail},
    {"garble", 1, &Switchboard::Garble},
    {"delay", 2, &Switchboard::Delay},
    {"late", 2, &Switchboard::Belate},
    {"break", 2, &Switchboard::Break},
    {"maintenance", 1, &Switchboard::SetMaintenance},
    {"update", 1, &Switchboard::SetForcedUpdate},
    {"invalid-player", 0, &Switchboard::InvalidatePlayer},
    {"end", 1, &Switchboard::EndEvent},
    {"ladder", 2, &Switchboard::ClimbLadder},
    {"ladders", 1, &Switchboard::ListLadders},
    {"coin-packs", 1, &Switchboard::ListCoinPacks},
    {"bots", 1, &Switchboard::MoveBots},
    {"missions", 1, &Switchboard::CompleteMissions},
    {"push", 1, &Switchboard::Push},
    {"expect", 2, &Switchboard::Expect},
    {"forget", 0, &Switchboard::Forget},
    {"calls", 0, &Switchboard::TellCalls},
    {"player", 0, &Switchboard::TellCode},
    {"balance", 0, &Switchboard::TellBalance},
    {"ledger", 0, &Switchboard::CheckLedger},
    {"answer", 1, &Switchboard::TellAnswer},
    {"word", 2, &Switchboard::TellWord},
    {"secret", 0, &Switchboard::TellSecret},
    {"beside-secret", 1, &Switchboard::TellWordBesideSecret},
    {"consensus", 1, &Switchboard::TellConsensusWord},
};

Switchboard::Switchboard(Game& game) : game_(game) {
    game_.OnRegistered = [this](const World& world, Account& player) {
        for (const PlayerChange& change : std::exchange(waitingChanges_, {})) change(world, player);
    };
}

CommandResult Switchboard::Run(const std::vector<std::string>& words) {
    try {
        const auto* command = std::ranges::find(Commands, words.empty() ? "" : words.front(), &Command::Name);
        if (command == std::end(Commands)) throw ArgumentError("unknown command");
        if (words.size() <= command->FewestArguments) throw ArgumentError("too few arguments");
        told_.clear();
        (this->*command->Run)(Arguments(words).subspan(1));
        return {true, told_};
    } catch (const std::exception& error) {
        return {false, Joined(words) + ": " + error.what()};
    }
}

TimeSpan Switchboard::Receive(const std::string& route, const Json& body) {
    if (!game_.HasRoute(route)) return TimeSpan::Zero();
    received_.push_back({route, route == "analytics/track" ? "" : Dump(body)});
    if (received_.size() > CallsRemembered) received_.pop_front();
    if (route == "palavra/hint") lastHintRequest_ = body;
    const auto delay = delays_.extract(route);
    return delay ? delay.mapped() : TimeSpan::Zero();
}

std::string Switchboard::Answer(const std::string& route, const Json& body, TimeSpan receivedAt) {
    if (maintenance_) return Dump(Envelope(Status::Maintenance, "The server is under maintenance."));
    if (forcedUpdate_) return Dump(Envelope(Status::MustUpdate, "The app must be updated."));
    if (TakeOne(failures_, route)) return Dump(Envelope(Status::Error, "The call was made to fail."));
    if (route == "ladder/list" && !laddersListed_) return Dump(Envelope(Status::Ok, "", {{"Ladders", Json::array()}}));
    Json reply = game_.Answer(route, body);
    if (game_.LastCallChanged()) changingRoutes_.insert(route);
    if (route == "shop/list" && !coinPacksListed_ && reply["Record"].contains("Products")) {
        Json kept = Json::array();
        for (const Json& product : reply["Record"]["Products"]) {
            if (!product["Consumable"].get<bool>() || product["Extension"]["Coins"].get<int>() == 0)
                kept.push_back(product);
        }
        reply["Record"]["Products"] = std::move(kept);
    }
    const bool broken = BreakRecord(route, reply);
    const std::string answer = Dump(reply);
    const bool garbled = TakeOne(garblings_, route);
    const auto lateness = latenesses_.find(route);
    const TimeSpan sentAfter =
        Clock::Monotonic() - receivedAt + (lateness != latenesses_.end() ? lateness->second : TimeSpan::Zero());
    // A broken answer reaches the game, which cannot take it: as far as the player knows, it is lost as well.
    const bool lost = garbled || broken || sentAfter >= ClientGivesUpAfter;
    if (lost) game_.LastAnswerLost();
    NoteInLedger(route, reply["Ok"] == true, lost);
    return garbled ? answer.substr(0, answer.size() / 2) : answer;
}

void Switchboard::NoteInLedger(const std::string& route, bool ok, bool lost) {
    const bool changed = game_.LastCallChanged();
    if (!ok && !changed) return;
    const ServedCall call = game_.LastCall();
    const Guid player = game_.LastCaller();
    game_.Note([&](Store& store) {
        RetryWatch retries(store);
        if (changed && retries.Changed(player, call)) store.MarkRepeat(call.Id);
        if (lost && changed) {
            retries.Lost(player, call);
            store.MarkLost(call.Id);
        } else if (!lost) {
            // As a retry given its first answer: the lost one has now reached the player.
            retries.Answered(player, call);
        }
        if (ok && route == "player/login") retries.LoggedIn(player);
    });
}

void Switchboard::SetLevel(Arguments arguments) {
    ChangePlayer([level = Number(arguments[0], 1)](const World&, Account& player) {
        player.Level = level;
        player.Xp = 0;
    });
}

void Switchboard::JoinLeague(Arguments arguments) {
    const int choice = Choice(arguments[0], {"join", "tier", "position"});
    if (choice == 0) {
        return ChangePlayer([](const World& world, Account& player) {
            if (player.Level >= world.Data.IntSetting("/Liga/MinLevel")) Seat(world, player);
        });
    }
    if (arguments.size() < 2) throw ArgumentError("expected a number");
    const int number = Number(arguments[1], 1);
    if (choice == 1)
        return ChangePlayer([number](const World& world, Account& player) { MoveToTier(world, player, number); });
    WithPlayer([number](const World& world, Account& player) { PlaceInLeague(world, player, number); });
}

void Switchboard::SetXp(Arguments arguments) {
    ChangePlayer([xp = Number(arguments[0])](const World& world, Account& player) {
        player.Xp = std::min(xp, XpToLeave(world.Data, player.Level) - 1);
    });
}

void Switchboard::SetName(Arguments arguments) {
    ChangePlayer([name = Joined(arguments)](const World&, Account& player) { player.Name = name; });
}

void Switchboard::SetWallet(Arguments arguments) {
    Choice(arguments[0], {"coins", "gems", "lives"});
    ChangePlayer([currency = arguments[0], amount = Number(arguments[1])](const World& world, Account& player) {
        if (currency == "lives") return SetLives(world, player, amount);
        (currency == "coins" ? SetCoins : SetGems)(world, player, amount);
    });
}

void Switchboard::SetConfig(Arguments arguments) {
    Assign(game_.Data.Config, arguments[0], Joined(arguments.subspan(1)));
}

void Switchboard::SetRule(Arguments arguments) {
    Json rules = ToJson(game_.Data.Rules);
    Assign(rules, arguments[0], Joined(arguments.subspan(1)));
    game_.Data.Rules = FromJson<GameRules>(rules);
}

void Switchboard::Fail(Arguments arguments) {
    failures_[KnownRoute(arguments[0])] = arguments.size() > 1 ? Number(arguments[1]) : 1;
}

void Switchboard::Garble(Arguments arguments) {
    garblings_[KnownRoute(arguments[0])] = arguments.size() > 1 ? Number(arguments[1]) : 1;
}

void Switchboard::Delay(Arguments arguments) {
    delays_[KnownRoute(arguments[0])] = Seconds(arguments[1]);
}

void Switchboard::Belate(Arguments arguments) {
    latenesses_[KnownRoute(arguments[0])] = Seconds(arguments[1]);
}

void Switchboard::Break(Arguments arguments) {
    const std::string& route = KnownRoute(arguments[0]);
    if (arguments.size() == 2 && arguments[1] == "off") return void(breaks_.erase(route));
    if (arguments.size() != 3) throw ArgumentError("expected a member and a kind of break, or off");
    const auto kind = Breaks.find(arguments[2]);
    if (kind == Breaks.end()) throw ArgumentError("expected blank, negative, empty or unknown");
    breaks_[route] = {arguments[1], kind->first, kind->second};
}

bool Switchboard::BreakRecord(const std::string& route, Json& reply) const {
    const auto found = breaks_.find(route);
    if (found == breaks_.end() || !reply.contains("Record")) return false;
    return ReplaceFirst(reply["Record"], found->second.Member, found->second.Kind, found->second.Value);
}

TimeSpan Switchboard::TakeLateness(const std::string& route) {
    const auto lateness = latenesses_.extract(route);
    return lateness ? lateness.mapped() : TimeSpan::Zero();
}

void Switchboard::SetMaintenance(Arguments arguments) {
    maintenance_ = IsOn(arguments[0]);
}

void Switchboard::SetForcedUpdate(Arguments arguments) {
    forcedUpdate_ = IsOn(arguments[0]);
}

void Switchboard::InvalidatePlayer(Arguments) {
    WithPlayer([](const World&, Account& player) { player.Token = Guid::NewGuid(); });
}

void Switchboard::EndEvent(Arguments arguments) {
    const int event = Choice(arguments[0], {"league", "marathon", "ladder"});
    WithPlayer([&](const World& world, Account& player) {
        const std::array ends = {&player.League.EndsAt, &player.Marathon.EndsAt, &player.Ladder.EndsAt};
        *Lists::At(ends, event) = world.Now;
    });
}

void Switchboard::ListLadders(Arguments arguments) {
    laddersListed_ = Choice(arguments[0], {"none", "open"}) == 1;
}

void Switchboard::ListCoinPacks(Arguments arguments) {
    coinPacksListed_ = Choice(arguments[0], {"none", "listed"}) == 1;
}

void Switchboard::ClimbLadder(Arguments arguments) {
    Choice(arguments[0], {"won"});
    const int rounds = Number(arguments[1], 0);
    WithPlayer([&](const World& world, Account& player) {
        LadderClimb& climb = player.Ladder;
        if (climb.EndsAt <= world.Now) throw InvalidOperationError("the player has no open ladder");
        const LadderEntry& ladder = Lists::At(world.Data.Ladders, climb.Edition % Lists::Count(world.Data.Ladders));
        if (rounds > ladder.Rounds())
            throw ArgumentError("the ladder has " + std::to_string(ladder.Rounds()) + " rounds");
        climb.RoundsWon = rounds;
        climb.Started = true;
        climb.FreeTryAt = world.Now;
    });
}

void Switchboard::MoveBots(Arguments arguments) {
    if (Choice(arguments[0], {"move", "challenge"}) == 1) return WithPlayer(ChallengeAsBot);
    game_.Transact([](const World& world) {
        for (Match* match : world.Saved.MatchesDue(DateTime::MaxValue())) {
            if (match->BotRepliesAt) ReplyAsBot(world, *match);
        }
    });
}

void Switchboard::CompleteMissions(Arguments arguments) {
    if (Choice(arguments[0], {"complete", "deal"}) == 1) return DealMission(arguments.subspan(1));
    WithPlayer([](const World& world, Account& player) {
        RenewMissions(world, player);
        for (MissionBoard* board : {&player.DailyMissions, &player.WeeklyMissions}) {
            for (MissionSlot& slot : board->Slots) slot.Progress = slot.Total;
        }
        CurrentDailyGoal(world, player).Rounds = world.Data.Rules.DailyGoal.Rounds;
    });
}

void Switchboard::DealMission(Arguments arguments) {
    if (arguments.size() < 3) throw ArgumentError("expected daily or weekly, a pool and a mission");
    const bool daily = Choice(arguments[0], {"daily", "weekly"}) == 0;
    const int pool = Number(arguments[1], 1);
    const int number = Number(arguments[2], 1);
    ChangePlayer([daily, pool, number](const World& world, Account& player) {
        RenewMissions(world, player);
        const MissionPools& pools = daily ? world.Data.Missions.Daily : world.Data.Missions.Weekly;
        if (pool > Lists::Count(pools)) throw ArgumentError("there are " + std::to_string(pools.size()) + " pools");
        const std::vector<MissionInfo>& missions = Lists::At(pools, pool - 1);
        if (number > Lists::Count(missions))
            throw ArgumentError("the pool has " + std::to_string(missions.size()) + " missions");
        MissionBoard& board = daily ? player.DailyMissions : player.WeeklyMissions;
        Lists::At(board.Slots, pool - 1) = {Lists::At(missions, number - 1), pool, number};
    });
}

void Switchboard::Push(Arguments arguments) {
    const auto kind = static_cast<PushKind>(Number(arguments[0]));
    if (!IsDefined(kind)) throw ArgumentError("the server sends the types 1000 to 1011");
    WithPlayer([&](const World& world, Account& player) {
        if (player.PushId.empty()) throw InvalidOperationError("the player has no push id");
        if (kind > PushKind::Finished) return SendPush(world, player, kind, PickBot(world, player));
        const std::vector<Match*> matches = world.Saved.MatchesOf(player.Id);
        if (matches.empty()) throw InvalidOperationError("the player has no match");
        const Account* opponent = world.FindPlayer(matches.front()->SideAgainst(player.Id).Player);
        SendPush(world, player, kind, opponent ? *opponent : PickBot(world, player), matches.front());
    });
}

void Switchboard::Expect(Arguments arguments) {
    const bool arrived = Choice(arguments[0], {"request", "event"}) == 0
                             ? HasRequest(KnownRoute(arguments[1]), arguments.subspan(2))
                             : HasEvent(arguments[1], arguments.subspan(2));
    if (!arrived) throw InvalidOperationError("none has arrived");
}

void Switchboard::Forget(Arguments) {
    received_.clear();
    game_.Transact([](const World& world) { world.Saved.ClearEvents(); });
}

void Switchboard::TellCalls(Arguments arguments) {
    const bool changing = !arguments.empty() && Choice(arguments[0], {"changing"}) == 0;
    std::vector<std::string> routes;
    for (auto call = received_.rbegin(); call != received_.rend(); ++call) {
        if (changing && !changingRoutes_.contains(call->Route)) continue;
        if (!Lists::Contains(routes, call->Route)) routes.push_back(call->Route);
    }
    told_ = Strings::Join(routes, " ");
}

void Switchboard::TellCode(Arguments) {
    WithPlayer([&](const World&, Account& player) { told_ = player.Code; });
}

void Switchboard::TellBalance(Arguments) {
    WithPlayer([&](const World& world, Account& player) {
        RefillLives(world, player);
        told_ = fmt::format("{} coins, {} gems, {} lives", player.Coins, player.Gems, player.Lives);
    });
}

void Switchboard::CheckLedger(Arguments arguments) {
    const bool lost = !arguments.empty() && Choice(arguments[0], {"lost"}) == 0;
    WithPlayer([&](const World& world, Account& player) {
        RefillLives(world, player);
        const LedgerSum sum = SumLedger(world, player);
        if (lost) return void(told_ = std::to_string(sum.LostAnswers));
        told_ = fmt::format("{} coins, {} gems, {} lives", sum.Coins, sum.Gems, sum.Lives);
        const std::string wallet = fmt::format("{} coins, {} gems, {} lives", player.Coins, player.Gems, player.Lives);
        if (told_ == wallet && sum.Repeats.empty()) return;
        std::string problem = fmt::format("the ledger's sum is {}, but the wallet holds {}", told_, wallet);
        if (!sum.Repeats.empty()) {
            problem += "; carried out again after its answer was lost: " + Strings::Join(sum.Repeats, "; ");
        }
        throw InvalidOperationError(problem);
    });
}

void Switchboard::TellAnswer(Arguments arguments) {
    if (lastHintRequest_.is_null()) throw InvalidOperationError("no round has been prepared");
    const Fields round = Fields(lastHintRequest_).Object("request");
    const std::vector<Fields> categories = round.Objects("Categorias");
    const Guid category = Lists::At(categories, Number(arguments[0], 1) - 1).Id("Categoria");
    told_ = RightWord(game_.Data.CategoryOf(category), round.Text("Letra"));
}

void Switchboard::TellWord(Arguments arguments) {
    WithPlayer([&](const World& world, Account& player) {
        for (const Category& category : world.Data.ListsOf(player.Language).Categories) {
            if (Strings::EqualsIgnoreCase(category.Name, Joined(arguments.subspan(1)))) {
                told_ = RightWord(category, Strings::ToUpper(arguments[0]));
                return;
            }
        }
        throw ArgumentError("there is no such category");
    });
}

void Switchboard::TellSecret(Arguments) {
    WithPlayer([&](const World& world, Account& player) {
        if (!player.SecretWord) throw InvalidOperationError("no secret word is being played");
        const Category& category = world.Data.CategoryOf(player.SecretWord->Category);
        told_ = category.Alphabetical(category.PositionOf(player.SecretWord->Secret)).Written();
    });
}

void Switchboard::TellWordBesideSecret(Arguments arguments) {
    WithPlayer([&](const World& world, Account& player) {
        if (!player.SecretWord) throw InvalidOperationError("no secret word is being played");
        const Category& category = world.Data.CategoryOf(player.SecretWord->Category);
        const int last = Lists::Count(category.Words()) - 1;
        const int secret = category.PositionOf(player.SecretWord->Secret);
        const int places = Number(arguments[0], -1000);
        // Past an end of the list, the word lies as many places the other way, so that it is never the secret.
        const int position = secret + places >= 0 && secret + places <= last ? secret + places : secret - places;
        told_ = category.Alphabetical(std::clamp(position, 0, last)).Written();
    });
}

void Switchboard::TellConsensusWord(Arguments arguments) {
    WithPlayer([&](const World&, Account& player) {
        if (!player.Consensus) throw InvalidOperationError("no consensus match is being played");
        const ConsensusGame& game = *player.Consensus;
        if (arguments[0] != "left") return void(told_ = Lists::At(game.Hidden, Number(arguments[0], 1) - 1));
        for (int position = 0; position < Lists::Count(game.Hidden); ++position) {
            if (Lists::Contains(game.Found, position)) continue;
            told_ += (told_.empty() ? "" : "\n") + game.Hidden[position];
        }
    });
}

void Switchboard::WithPlayer(const PlayerChange& action) {
    game_.Transact([&](const World& world) {
        Account* player = world.Saved.FindAccount(game_.LastCaller());
        if (!player) throw InvalidOperationError("there is no player");
        action(world, *player);
    });
}

void Switchboard::ChangePlayer(const PlayerChange& change) {
    if (!game_.LastCaller().IsEmpty()) return WithPlayer(change);
    waitingChanges_.push_back(change);
}

const std::string& Switchboard::KnownRoute(const std::string& route) const {
    if (!game_.HasRoute(route)) throw ArgumentError("there is no route " + route);
    return route;
}

bool Switchboard::HasRequest(const std::string& route, Arguments texts) const {
    return Lists::Any(received_, [&](const ReceivedCall& call) {
        return call.Route == route &&
               Lists::All(texts, [&](const std::string& text) { return Strings::Contains(call.Body, text); });
    });
}

bool Switchboard::HasEvent(const std::string& name, Arguments parameters) {
    std::vector<Json> events;
    game_.Transact([&](const World& world) { events = world.Saved.EventsNamed(name); });
    return Lists::Any(events, [&](const Json& event) {
        const Json given = event.value("Parameters", Json::object());
        return Lists::All(parameters, [&](const std::string& parameter) {
            const std::size_t equals = parameter.find('=');
            const auto value = given.find(parameter.substr(0, equals));
            return value != given.end() && (equals == std::string::npos || *value == parameter.substr(equals + 1));
        });
    });
}

}  // namespace Velkor::Server
