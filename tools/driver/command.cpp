/*
 * Keeps one table of commands by name, which registrations fill and which both the lookup and the
 * help text read.
 */
#include "driver/command.h"

#include <fmt/format.h>

#include <map>

namespace Velkor::Drive {
namespace {

// Registrations in different files run during static initialization in no fixed order, so the
// table is built on first use.
std::map<std::string_view, Command>& Table() {
    static std::map<std::string_view, Command> table;
    return table;
}

}  // namespace

bool RegisterCommands(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        // The key only views the name, which must outlive the table, as a literal does. A
        // duplicate name throws.
        if (!Table().emplace(command.Name, command).second) throw ArgumentError(std::string(command.Name));
    }
    return true;
}

const Command& TakeCommand(Arguments& line) {
    // Backwards through the alphabet, "wait gone" comes before "wait".
    for (auto entry = Table().rbegin(); entry != Table().rend(); ++entry) {
        if (line.Accept(entry->first)) return entry->second;
    }
    throw CommandError("there is no such command; --help lists them");
}

std::string DescribeCommands() {
    std::string text;
    for (const auto& [name, command] : Table()) {
        text += fmt::format("  {:<34} {}\n", fmt::format("{} {}", name, command.Usage), command.Help);
    }
    return text;
}

}  // namespace Velkor::Drive
