/*
 * Plays a script of driver commands and turns the outcome into an exit code: 0 when Play succeeds,
 * 1 when it returns false or an exception ends it, and the parser's own code when parsing stops
 * early. Options can come from the command line and from the script's first line, so the same
 * parser may run several times over one Options object before the session is built from it.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <iterator>

#include "base/strings.h"
#include "base/threads.h"
#include "driver/session.h"

using namespace Velkor;
using namespace Velkor::Drive;

namespace {

constexpr std::string_view OptionsLine = "#!";
constexpr std::string_view ScriptHelp = R"(
A TARGET is an object's name (Play), narrowed by names above it (Dialog/Close), by its place (Row[3]/Title) or by
what does not show inside it (Row[!Tick]), or a visible text in double quotes, where case is ignored and * stands
for anything. A TIME is 2.5s, 300ms, 5m, 2h or 1d.
Distances are canvas units from the top left. A line that starts with # is a comment; a first line that starts with #!
holds options, which those of the command line override.)";

// Text that is no number counts as 0 and is refused with the sizes below 1. A lone "1080" gives
// the same side as front and back, so only the count of sides catches it. The error is a
// ParseError, which main hands to the parser to report.
glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Strings::Split(text, "x");
    const glm::ivec2 size{Strings::ParseInt(sides.front()).value_or(0), Strings::ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size.x <= 0 || size.y <= 0) throw CLI::ValidationError("--size", "expected WxH");
    return size;
}

// The parser keeps references to the fields of options, so that object must outlive each parse.
void AddOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.Data, "The player's data folder; a temporary one otherwise");
    app.add_option("--server", options.Server, "The server's address; a fresh local one otherwise");
    app.add_option("--seed", options.Seed, "Seeds all randomness")->capture_default_str();
    app.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.Size = ParseSize(text); }, "The screen, as WxH pixels");
    app.add_option("--lang", options.Language, "The device's language")->capture_default_str();
    app.add_option("--culture", options.CultureName,
                   "How the device writes numbers and dates, as de-DE or C; as its language does by default");
    app.add_option("--out", options.Out, "Where pictures go")->capture_default_str();
    app.add_option("--scene", options.Scene, "Load this scene in place of the game");
    // Takes one value each time; a list would otherwise go on to swallow the script's name in
    // "--assets extra play.txt".
    app.add_option("--assets", options.Assets, "One more asset folder")->allow_extra_args(false);
    app.add_flag("--window", options.InWindow, "Play in a window, in real time, and leave it open after the script");
    app.add_flag_callback(
        "--close", [&options] { options.KeepsWindowOpen = false; }, "In a window: close it when the script ends");
    app.add_flag("--check-frames", options.ChecksFrames,
                 "Draw every frame, and fail on one that repaints what changed unlike the same frame painted whole");
}

std::string ReadScript(const std::string& file) {
    if (file.empty()) return "";
    return file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : Files::Read(file);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string file;
    CLI::App app("Plays a script against the game, without a display and on a virtual clock.");
    AddOptions(app, options);
    app.add_option("script", file, "A file of commands, or - for standard input");
    app.footer(fmt::format("Commands:\n{}{}", DescribeCommands(), ScriptHelp));
    try {
        app.parse(argc, argv);
        if (file.empty() && !options.InWindow) throw CLI::RequiredError("script");
        const std::string script = ReadScript(file);
        if (script.starts_with(OptionsLine)) {
            // For "#! --seed 7" this parses " --seed 7"; a script without a line break is taken
            // whole. The command line is then parsed again to win: an option it does not name
            // keeps the script's value, so --seed 9 there replaces the 7 but leaves a --lang from
            // the script alone.
            app.parse(script.substr(0, script.find('\n')).substr(OptionsLine.size()));
            app.parse(argc, argv);
        }
        // What the game spreads over frames by its share of the processor would take more or fewer frames as the
        // machine is busy, and a script would no longer play, or picture, the same way on every run.
        if (!options.InWindow) MainThread::StopBudgetTime(true);
        return Session(options).Play(ParseScript(script, file)) ? 0 : 1;
    } catch (const CLI::ParseError& error) {
        // Must stay ahead of the general handler, which would also catch a ParseError and turn
        // even --help into a failure.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
