#include "driver/session.h"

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
    {"clock", "+TIME|-TIME", "jump ahead with no frames in between, or set the calendar back", MoveClock,
     Needs::Nothing},
    {"include", "FILE", "run another script, named from this one's folder", Include, Needs::Nothing},
});

}  // namespace
}  // namespace Velkor::Drive
