/*
 * Gives driver scripts commands that look for leaked objects, reset the game, repeat a command and
 * check the player and the stored data. Each command is a free function that takes the session and
 * its arguments, and the table at the end makes it known by name. The two census commands share
 * one record, so a script must record before it expects. Conditions that need time go to `WaitFor`
 * as functions that return a reason while they are unmet and nothing once they hold; checks that
 * can be settled at once throw a `CommandError`.
 */
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <optional>

#include "base/field_table.h"
#include "base/strings.h"
#include "driver/session.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/i_app_environment.h"
#include "platform/platform.h"
#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "tamsel/data_mapper/collection.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Drive {
namespace {

namespace fs = std::filesystem;

/// Long enough for what a screen leaves behind to end: its tweens, its last requests and its frames of grace.
constexpr TimeSpan CensusWait = TimeSpan::FromSeconds(5);
constexpr int MostRepeats = 10000;

// Names and counts are matched by index alone, so `Take` must list its figures in the order of
// `Names`. A kind added to one needs its place in the other.
struct Census {
    static constexpr std::array<std::string_view, 5> Names{"objects", "game objects", "components", "textures",
                                                           "materials"};
    std::array<std::size_t, Names.size()> Counts;

    static Census Take() {
        return {{LiveObjectCount(), LiveCount<GameObject>::Now(), LiveCount<Component>::Now(),
                 LiveCount<Texture>::Now(), LiveCount<Material>::Now()}};
    }

    std::string ToString() const {
        std::string text;
        for (std::size_t i = 0; i < Names.size(); ++i)
            text += fmt::format("{}{} {}", i ? ", " : "", Counts[i], Names[i]);
        return text;
    }

    /// What has grown since `before`, or nothing when nothing has. A count below its record is no leak: a queue or a
    /// cache may have held some objects when it was taken.
    std::optional<std::string> Growth(const Census& before) const {
        // If objects go from 120 to 123 while textures fall from 8 to 7, the text is `+3 objects
        // (123 now)`. Each kind is judged by itself, so a fall in one never hides a rise in
        // another, and skipping the falls also keeps the unsigned subtraction from wrapping.
        std::string changes;
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (Counts[i] <= before.Counts[i]) continue;
            changes += fmt::format("{}+{} {} ({} now)", changes.empty() ? "" : ", ", Counts[i] - before.Counts[i],
                                   Names[i], Counts[i]);
        }
        if (changes.empty()) return std::nullopt;
        return changes;
    }
};

// Empty until the first record, and replaced by each later one. It belongs to no session or
// application, so a record made before a reset can be compared with the counts after it.
std::optional<Census> Recorded;

void RecordCensus(Session& session, Arguments&) {
    // The count follows a step of the session, not directly on the command before it.
    session.Step();
    Recorded = Census::Take();
    fmt::print("live: {}\n", Recorded->ToString());
}

void ExpectCensus(Session& session, Arguments& arguments) {
    if (!Recorded) throw CommandError("no count of live objects has been recorded");
    const TimeSpan limit = arguments.Accept("within") ? arguments.Duration() : CensusWait;
    // The census is taken afresh whenever the condition is asked, so objects that are released
    // late still have until the limit to go. The record itself is left alone, and several
    // expectations can be held against the same one.
    session.WaitFor(limit, [] { return Census::Take().Growth(*Recorded); });
    fmt::print("live: {}\n", Census::Take().ToString());
}

/// Returns once the old application has gone; the new one is booting by then.
void ResetGame(Session& session, Arguments&) {
    // Taken before the reset, since `Instance` may name the new application afterwards. The wait
    // relies on the handle testing false once its object is gone; an owning reference would keep
    // the old application alive.
    const Handle<Tamsel::Engine::BaseApplication> old = Tamsel::Engine::BaseApplication::Instance();
    old->ResetApp();
    session.WaitFor(CensusWait, [&]() -> std::optional<std::string> {
        if (!old) return std::nullopt;
        return "the application has not reset";
    });
}

void Repeat(Session& session, Arguments& arguments) {
    const int times = arguments.Integer();
    if (times < 0 || times > MostRepeats) throw CommandError(fmt::format("repeat takes 0 to {} times", MostRepeats));
    // The count has to be read first, as this takes whatever is left of the line: `repeat 3
    // player` runs `player` three times. Zero is allowed and runs nothing, but a command must be
    // given even then.
    const std::string line = arguments.Rest();
    if (line.empty()) throw CommandError("repeat needs a command");
    for (int i = 0; i < times; ++i) session.RunLine(line);
}

// Throws when there is no player, so callers can use the result without testing it.
Ref<Quillo::Domain::PlayerLocal> LoggedInPlayer() {
    const auto account = Tamsel::Engine::BaseApplication::Instance()->GetService<Quillo::Service::IAccountService>();
    const Ref<Quillo::Domain::PlayerLocal> player = account->PlayerLocal();
    if (!player) throw CommandError("nobody has logged in");
    return player;
}

/// The player as the server's login named them. A player registered in this run is marked "new".
void ShowPlayer(Session&, Arguments&) {
    const Ref<Quillo::Domain::PlayerLocal> player = LoggedInPlayer();
    fmt::print("player {} {}{}\n", player->Id.ToString(), player->DisplayName(),
               player->PrimeiraVezOnline ? " new" : "");
}

/// Reads every document of every store in the player's data, and fails on one that cannot be read.
void ExpectStore(Session& session, Arguments&) {
    session.Step();
    // The check below reads the files themselves, so what the stores have yet to write must reach
    // the disk first.
    Tamsel::DataMapper::Database::Flush();
    const fs::path data = Platform::Get<Platform::IAppEnvironment>()->PersistentDataPath();
    int stores = 0;
    int documents = 0;
    std::optional<Guid> token;
    for (const auto& folder : fs::recursive_directory_iterator(data)) {
        // Any folder named `dm`, at whatever depth under the data path, counts as one store.
        if (!folder.is_directory() || folder.path().filename() != "dm") continue;
        ++stores;
        // The store is opened with an empty list of migrations, so none is supplied to alter the
        // documents being checked.
        const auto database =
            New<Tamsel::DataMapper::Database>(Tamsel::DataMapper::Connection{folder.path().string()},
                                              std::vector<Ref<Tamsel::DataMapper::IDatabaseMigration>>{}, true);
        for (const auto& file : fs::directory_iterator(folder.path())) {
            const std::string name = file.path().filename().string();
            if (!file.is_regular_file() || name.ends_with("_tmp") || name.ends_with("_tmpbkp")) continue;
            try {
                // A collection bears the name of its file. Listing it whole makes a document that
                // cannot be read throw here, and the handler adds the file's name to the message.
                documents += static_cast<int>(Tamsel::DataMapper::Collection(database, name).ToList().size());
            } catch (const std::exception& error) {
                throw CommandError(fmt::format("the store's file {} cannot be read: {}", name, error.what()));
            }
        }
        const auto collection = database->GetCollection(ClassOf<Quillo::Domain::AuthData>());
        // A store without this document leaves the token as it was, so not every store has to hold
        // one.
        if (const auto stored = collection.FirstOrDefault()) {
            token = Tamsel::DataMapper::Collection::ToDocument(*stored, ClassOf<Quillo::Domain::AuthData>())
                        .Cast<Quillo::Domain::AuthData>()
                        ->Token;
        }
    }
    if (stores == 0) throw CommandError("there is no store in " + data.string());
    if (!token) throw CommandError("no store holds a token");
    // Comes last because it needs a token to compare and a logged-in player, whose absence throws
    // an error of its own.
    if (*token != LoggedInPlayer()->AccountInfo->AuthData->Token)
        throw CommandError("the stored token is not the one the player logged in with");
    fmt::print("store: {} documents\n", documents);
}

// The constant exists for its initialiser, which registers the commands as the program's statics
// are set up. `repeat` asks for nothing itself, since it just hands lines back to the session.
const bool Registered = RegisterCommands({
    {"objects record", "", "count the live objects, game objects, components, textures and materials", RecordCensus},
    {"objects expect", "[within TIME]", "wait until none of those counts is above its record (5s)", ExpectCensus},
    {"reset", "", "the game resets itself, as it does for a change of language", ResetGame},
    {"repeat", "N COMMAND...", "run a command N times", Repeat, Needs::Nothing},
    {"player", "", "print the logged-in player's id and name, and \"new\" for one registered in this run", ShowPlayer},
    {"expect store", "", "every document of the player's stores can be read, and one holds the player's token",
     ExpectStore},
});

}  // namespace
}  // namespace Velkor::Drive
