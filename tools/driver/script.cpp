/*
 * Cuts a script into numbered command lines and takes a command's words one by one from the left.
 * Rest_ holds what is not yet taken and never starts with a blank, since the constructor and Skip
 * both trim it; the tests for an empty rest, a quote or a given word rely on that.
 */
#include "driver/script.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "base/strings.h"

namespace Velkor::Drive {
namespace {

constexpr std::pair<std::string_view, double> SecondsPerUnit[] = {
    {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};

std::optional<double> ParseNumber(std::string_view word) {
    return Strings::ParseDouble(word.substr(word.starts_with('+') ? 1 : 0));
}

// A fitting ending is not enough: the text before it must be a number, or the next unit is tried.
// "+2h" gives 2 * 3600 = 7200 seconds, and "250ms" gives 0.25.
std::optional<TimeSpan> ParseDuration(std::string_view word) {
    for (const auto& [unit, seconds] : SecondsPerUnit) {
        if (!word.ends_with(unit)) continue;
        const std::optional<double> count = ParseNumber(word.substr(0, word.size() - unit.size()));
        if (count) return TimeSpan::FromSeconds(*count * seconds);
    }
    return std::nullopt;
}

template <class T>
T Required(std::optional<T> value, std::string_view word, std::string_view kind) {
    if (!value) throw CommandError(fmt::format("'{}' is not {}", word, kind));
    return *value;
}

}  // namespace

std::vector<ScriptLine> ParseScript(std::string_view script, const std::filesystem::path& file) {
    std::vector<ScriptLine> lines;
    int number = 0;
    for (const std::string& line : Strings::Split(script, "\n")) {
        // Blank lines and comments count too, so that a reported number is the line's place in the
        // file.
        ++number;
        std::string text = Strings::Trim(line);
        if (!text.empty() && text[0] != '#') lines.push_back({file, number, std::move(text)});
    }
    return lines;
}

Arguments::Arguments(std::string_view text) : Rest_(Strings::Trim(text)) {}

bool Arguments::NextIsDuration() const {
    return ParseDuration(Rest_.substr(0, Rest_.find(' '))).has_value();
}

bool Arguments::Accept(std::string_view words) {
    // Only whole words match: "xp" is not taken from "xpress", and a refusal leaves the rest as it
    // was.
    if (!Rest_.starts_with(words) || (Rest_.size() > words.size() && Rest_[words.size()] != ' ')) return false;
    Skip(words.size());
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty()) throw CommandError("an argument is missing");
    if (!NextIsQuoted()) {
        const std::string word = Rest_.substr(0, Rest_.find(' '));
        Skip(word.size());
        return word;
    }
    std::string text;
    for (std::size_t i = 1; i < Rest_.size(); ++i) {
        if (Rest_[i] == '"') {
            Skip(i + 1);
            return text;
        }
        // An escaped quote does not end the text: "a\"b" gives a"b. A backslash at the very end
        // has nothing to escape, and the text then counts as not closed.
        if (Rest_[i] == '\\' && i + 1 < Rest_.size()) ++i;
        text += Rest_[i];
    }
    throw CommandError("a quote is not closed");
}

std::vector<std::string> Arguments::Words() {
    std::vector<std::string> words;
    while (!IsEmpty()) words.push_back(Word());
    return words;
}

float Arguments::Number() {
    const std::string word = Word();
    return static_cast<float>(Required(ParseNumber(word), word, "a number"));
}

int Arguments::Integer() {
    const std::string word = Word();
    return Required(Strings::ParseInt(word), word, "a whole number");
}

TimeSpan Arguments::Duration() {
    const std::string word = Word();
    return Required(ParseDuration(word), word, "a length of time, such as 2.5s or +2h");
}

std::string Arguments::Rest() {
    // Unquoted text keeps its inner blanks and quotes. After a quoted text, whatever follows the
    // closing quote stays for ExpectEnd to refuse.
    return NextIsQuoted() || IsEmpty() ? Word() : std::exchange(Rest_, {});
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) throw CommandError(fmt::format("'{}' is one argument too many", Rest_));
}

void Arguments::Skip(std::size_t count) {
    Rest_ = Strings::TrimStart(Rest_.substr(count));
}

}  // namespace Velkor::Drive
