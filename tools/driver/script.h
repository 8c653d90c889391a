#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/time_span.h"

namespace Velkor::Drive {

/// A command could not do what it says.
struct CommandError : Error {
    using Error::Error;
};

/// One command of a script.
struct ScriptLine {
    std::filesystem::path File;
    int Number = 0;
    std::string Text;
};

/// The commands of a script, without its blank lines and its comments, which are lines that start with '#'.
std::vector<ScriptLine> ParseScript(std::string_view script, const std::filesystem::path& file);

/// The words of a command, taken from the left. Each taker throws CommandError when its word is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return Rest_.empty(); }
    bool NextIsQuoted() const { return Rest_.starts_with('"'); }
    /// True when the next word is a length of time.
    bool NextIsDuration() const;
    /// Takes these words if the line goes on with them.
    bool Accept(std::string_view words);

    /// A bare word, or a text in double quotes, in which a backslash takes the next character as it is.
    std::string Word();
    /// All the words that are left.
    std::vector<std::string> Words();
    float Number();
    int Integer();
    /// A number with an optional sign and one of the units ms, s, m, h and d.
    TimeSpan Duration();
    /// All that is left, without its quotes if it is in quotes.
    std::string Rest();

    void ExpectEnd() const;

private:
    void Skip(std::size_t count);

    std::string Rest_;
};

}  // namespace Velkor::Drive
