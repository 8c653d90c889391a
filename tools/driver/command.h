#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "driver/script.h"

namespace Velkor::Drive {

class Session;

/// What a command needs to be running. The first command that needs anything starts it.
enum class Needs { Nothing, Stage, Game };

struct Command {
    /// One or more words. Of the names that a line starts with, the longest counts.
    std::string_view Name;
    std::string_view Usage;
    std::string_view Help;
    /// Throws CommandError to fail the script.
    void (*Run)(Session& session, Arguments& arguments);
    Needs Needed = Needs::Game;
};

/// Each family of commands adds itself from its own file: `const bool Registered = RegisterCommands({...});`
bool RegisterCommands(std::initializer_list<Command> commands);
/// Takes a command's name off the front of the line. Throws CommandError when there is none.
const Command& TakeCommand(Arguments& line);
/// A line of help for each command.
std::string DescribeCommands();

}  // namespace Velkor::Drive
