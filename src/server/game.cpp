#include "server/game.h"

#include <algorithm>

#include "base/clock.h"
#include "base/errors.h"
#include "base/logging.h"
#include "server/matches.h"
#include "server/players.h"

namespace Velkor::Server {
namespace {

std::filesystem::path DatabaseFile(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw IoError(folder.string() + ": " + error.message());
    return folder / "server.db";
}

void AddVeteran(const World& world) {
    if (!world.Saved.Accounts().empty()) return;
    Account& veteran = OpenAccount(world, world.Data.Veteran);
    veteran.Language = world.Data.Languages.front().Code;
    veteran.HasConsented = true;
    for (const char* provider : {"facebook", "google", "apple"}) world.Saved.Link(veteran.Id, provider, "veteran");
}

Account* Authenticate(const World& world, const Route& route, const Fields& body) {
    if (route.Kind == RouteKind::Open && !body.Has("token")) return nullptr;
    Account* caller = world.Saved.FindByToken(body.Id("token"));
    if (!caller) throw Refusal("The token is not valid.", Status::AuthenticationError);
    return caller;
}

/// What a retry of the call sends again: the same route with the same body.
Guid FingerprintOf(const Call& call, const Route& route) {
    return Guid::FromName(call.Me().Id, route.Path + Dump(call.Body.Raw()));
}

/// A remembered answer with the player's balances, lives and level as they stand now, and its countdowns counted
/// from now: a retry may come long after the answer that was lost.
Json Refresh(const Call& call, Json record) {
    if (!record.is_object()) return record;
    for (auto& member : record.items()) {
        // A countdown that comes with its date, as a timed reward's does.
        Json& countdown = member.value();
        if (!countdown.is_object() || !countdown.contains("Remaining") || !countdown.contains("AvailableDate"))
            continue;
        const std::string date = countdown["AvailableDate"];
        countdown["Remaining"] = call.TimeUntil(DateTimeOffset::Parse(date).UtcDateTime());
    }
    if (record.contains("PlayerRefresh")) return Refreshed(call, std::move(record));
    // An answer that is nothing but the refresh.
    const Json now = RefreshJson(call, call.Me());
    const auto sameMembers = [&] {
        if (record.size() != now.size()) return false;
        return std::ranges::all_of(now.items(), [&](const auto& member) { return record.contains(member.key()); });
    };
    return sameMembers() ? now : record;
}

/// The answer of a once-only call, and what became of the call.
struct OnceAnswer {
    Json Record;
    bool Kept = false;     ///< The call is now the player's last, whose answer may yet be lost.
    bool Retried = false;  ///< It was the retry of a lost one, given its first answer.
};

/// Carries the call out, or gives a retry of the player's last one its first answer. A call is a retry only when it
/// comes again after an answer that is known not to have reached the player, however late, and whatever has come due
/// since; the same call after an answer that arrived is another action. A call that changed nothing is not kept: sent
/// again, it is answered afresh (a search that found no rival may find one now), and a lost call before it may still
/// be sent again.
OnceAnswer AnswerOnce(const Call& call, const Route& route) {
    const AnsweredCall& last = call.Me().LastAnswered;
    if (last.Lost && last.Fingerprint == FingerprintOf(call, route))
        return {Refresh(call, Json::parse(last.Record)), true, true};
    Json record = route.Answer(call);
    if (!call.Saved.Changed()) return {std::move(record)};
    call.Me().LastAnswered = {FingerprintOf(call, route), call.Now, Dump(record)};
    return {std::move(record), true};
}

}  // namespace

Routes AllRoutes() {
    Routes all;
    for (const auto area :
         {AccountRoutes, SocialRoutes, ProfileRoutes, ConfigRoutes, ContentRoutes, MatchRoutes, LadderRoutes,
          LeagueRoutes, MarathonRoutes, SecretWordRoutes, ConsensusRoutes, MissionRoutes, ShopRoutes}) {
        for (Route& route : area()) all.push_back(std::move(route));
    }
    return all;
}

Json Envelope(Status status, const std::string& message, const Json& record) {
    return {{"Ok", status == Status::Ok}, {"Status", status}, {"Msg", message}, {"Record", record}};
}

Game::Game(const ServerOptions& options, const std::filesystem::path& assets, std::string baseUrl)
    : Data(assets),
      database_(DatabaseFile(options.DataFolder)),
      dice_(options.Seed ? Random(*options.Seed) : Random()),
      baseUrl_(std::move(baseUrl)) {
    for (const Route& route : AllRoutes()) routes_.emplace(route.Path, route);
    Store::CreateTables(database_);
    Transact(AddVeteran);
    Transact([&](const World& world) {
        if (world.Saved.FindAccount(options.Player)) lastCaller_ = options.Player;
    });
}

Json Game::Answer(const std::string& path, const Json& body) {
    changed_ = false;
    onceCaller_ = Guid();
    retriedLost_ = false;
    try {
        if (!HasRoute(path)) throw Refusal("Unknown route.");
        Json record;
        Transact([&](const World& world) { record = RunRoute(world, routes_.at(path), body); });
        // The lost answer has now been given; the same call after it is another action.
        if (retriedLost_) MarkLastAnswer(false);
        return Envelope(Status::Ok, "", record);
    } catch (const Refusal& refusal) {
        onceCaller_ = Guid();
        Log::I(this, (HasRoute(path) ? path : "A call") + " was refused: " + refusal.what());
        return Envelope(refusal.Code, refusal.what());
    } catch (const std::exception& error) {
        onceCaller_ = Guid();
        Log::E(this, error, path);
        return Envelope(Status::Error, "The server failed.");
    }
}

void Game::LastAnswerLost() {
    MarkLastAnswer(true);
}

void Game::MarkLastAnswer(bool lost) {
    if (onceCaller_.IsEmpty()) return;
    // The mark is no change of the player's that the call made.
    const bool changed = changed_;
    try {
        Transact([&](const World& world) {
            if (Account* caller = world.Saved.FindAccount(onceCaller_)) caller->LastAnswered.Lost = lost;
        });
    } catch (const std::exception& error) {
        Log::E(this, error, lost ? "Marking an answer lost" : "Clearing the mark of a lost answer");
    }
    changed_ = changed;
}

void Game::Note(const std::function<void(Store&)>& action) {
    Store store(database_);
    action(store);
    store.Commit();
}

void Game::Transact(const std::function<void(const World&)>& action) {
    const auto commit = [&](const auto& step) {
        Store store(database_);
        step(World{Data, store, dice_, Clock::UtcNow(), baseUrl_});
        store.Commit();
        return store.Wrote();
    };
    commit(CatchUp);
    changed_ = commit(action);
}

Json Game::RunRoute(const World& world, const Route& route, const Json& body) {
    lastCall_ = {Guid::NewGuid(), Guid::FromName(Guid(), route.Path + Dump(body)), route.Path};
    world.Saved.Serve(lastCall_);
    Call call{world, Fields(body), Authenticate(world, route, Fields(body))};
    call.OnRegistered = [&](Account& player) {
        lastCaller_ = player.Id;
        if (OnRegistered) OnRegistered(world, player);
    };
    if (call.Caller) lastCaller_ = call.Caller->Id;
    if (route.Kind != RouteKind::Once) return route.Answer(call);
    OnceAnswer answer = AnswerOnce(call, route);
    if (answer.Kept) onceCaller_ = call.Me().Id;
    // A call carried out has a new last answer, not yet lost; a retry leaves the mark of the one it repeats.
    retriedLost_ = answer.Retried;
    return std::move(answer.Record);
}

}  // namespace Velkor::Server
