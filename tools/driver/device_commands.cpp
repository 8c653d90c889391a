/*
 * Lets a script work the simulated phone and wait for what it records. Words go to the phone
 * unread, so its own command set decides what they mean.
 */
#include <fmt/format.h>

#include "driver/session.h"
#include "platform/desktop/simulated_phone.h"

namespace Velkor::Drive {
namespace {

using Platform::SimulatedPhone;

constexpr TimeSpan LongestWait = TimeSpan::FromSeconds(30);

void Tell(Session& session, Arguments& arguments) {
    SimulatedPhone::Current().Run(arguments.Words());
    // Before the game starts there is no stage to run a frame on; afterwards one frame follows
    // each command.
    if (Stage::Exists()) session.Step();
}

void WaitForLine(Session& session, Arguments& arguments) {
    const std::string kind = arguments.Word();
    const Platform::Words texts = arguments.Words();
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        const Platform::PhoneRecord& record = SimulatedPhone::Current().Record();
        // No count is kept from before the wait, so a matching line that the record already holds
        // ends it too.
        if (record.Count(kind, texts) > 0) return std::nullopt;
        return fmt::format("the phone recorded no such line; the latest {} lines: {}", kind, record.Latest(kind));
    });
}

void PrintHelp(Session&, Arguments&) {
    fmt::print("{}", SimulatedPhone::Current().Help());
}

const bool Registered = RegisterCommands({
    {"device", "WORDS...", "work the simulated phone, also before the game starts", Tell, Needs::Nothing},
    {"device help", "", "list the phone's commands and switches", PrintHelp, Needs::Nothing},
    {"device wait", "KIND [TEXT...]", "play on until the phone records a line with these texts", WaitForLine},
});

}  // namespace
}  // namespace Velkor::Drive
