#include <filesystem>

#include "driver/session.h"
#include "platform/i_app_environment.h"
#include "platform/platform.h"
#include "tamsel/data_mapper/store_writer.h"

namespace Velkor::Drive {
namespace {

template <bool Paused>
void SetPaused(Session& session, Arguments&) {
    Stage::Current().SetPaused(Paused);
    session.Step();
}

void Restart(Session& session, Arguments&) {
    session.Stop();
}

/// As clearing the app's storage in a phone's settings does: the phone's own accounts and state stay.
void Wipe(Session& session, Arguments&) {
    session.Stop();
    const std::filesystem::path data = Platform::Get<Platform::IAppEnvironment>()->PersistentDataPath();
    // The phone ends the app first, and what its store had yet to write is lost with it.
    Tamsel::DataMapper::StoreWriter::Discard(data.string());
    for (const auto& entry : std::filesystem::directory_iterator(data)) std::filesystem::remove_all(entry.path());
}

void MoveClock(Session& session, Arguments& arguments) {
    session.MoveClock(arguments.Duration());
}

void Include(Session& session, Arguments& arguments) {
    session.Include(arguments.Word());
}

const bool Registered = RegisterCommands({
    {"pause", "", "send the game to the background", SetPaused<true>},
    {"resume", "", "bring it back", SetPaused<false>},
    {"restart", "", "close the game; the next command that needs it starts it again, on the same data", Restart},
    {"wipe", "", "close the game and erase its data, but not what the phone keeps, such as its accounts", Wipe,
     Needs::Nothing},
    {"clock", "+TIME|-TIME", "jump ahead with no frames in between, or set the calendar back", MoveClock,
     Needs::Nothing},
    {"include", "FILE", "run another script, named from this one's folder", Include, Needs::Nothing},
});

}  // namespace
}  // namespace Velkor::Drive
