/*
 * Measures the game by starting this same program again and again as child processes and reading
 * the `bench:` lines they print. Each line is filed under a name made of its kind, its script and
 * its screen, and the medians over all runs are then set against the budgets. The names are plain
 * strings, built while filing and built again for the table, so a change on one side alone turns a
 * row into "missing". Within a run the order of the plays matters, since some continue with the
 * data that an earlier one left.
 */
#include "bench/budget_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"

namespace Velkor::Bench {
namespace {

// The table's budget column is written out by hand in `PrintTable`, so a changed limit needs its
// text changed there too.
constexpr double FrameBudgetMs = 2;
constexpr double FrameMs = 1000.0 / 30;
constexpr std::size_t MostDrawCalls = 60;
constexpr double StartBudgetSeconds = 1.5;
constexpr double MemoryBudgetMb = 100;
constexpr double RestBudgetPercent = 2;
// The space at its end is cut off with it, so that the first word after it is the kind of the
// line.
constexpr std::string_view Marker = "bench: ";
constexpr std::size_t LinesShownOfAFailure = 40;

/// The screens whose frames have a budget, as the walk names them, and as the table does.
constexpr std::pair<std::string_view, std::string_view> BudgetedScreens[] = {
    {"Home", "home"}, {"Round", "round"}, {"RoundResult", "result"}, {"Ranking", "ranking"}, {"XpRoad", "XP road"}};

/// The screens that rest.drive leaves at rest.
constexpr std::pair<std::string_view, std::string_view> RestingScreens[] = {{"home", "home (its offer twinkles)"},
                                                                            {"league", "league tab"},
                                                                            {"xp_road", "XP road"},
                                                                            {"round", "round"},
                                                                            {"result", "result"},
                                                                            {"home_life", "home a life short"},
                                                                            {"result_long", "result with a long word"}};

/// The `bench:` lines of one process, each split into words.
using Lines = std::vector<std::vector<std::string>>;

// Makes one shell word of any text. Single quotes keep everything literal except a single quote,
// which has to close them, stand escaped and open them again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char character : argument)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "'";
}

/// Runs this program again with those arguments and the seed, by way of `wrapper` if there is one. Throws with the end
/// of its output when it fails.
Lines RunMeasurement(std::vector<std::string> arguments, std::uint64_t seed,
                     const std::vector<std::string>& wrapper = {}) {
    arguments.insert(arguments.end(), {"--seed", std::to_string(seed)});
    std::string command;
    for (const std::string& word : wrapper) command += Quoted(word) + " ";
    // Resolved here, because within the command `/proc/self` would be the process that reads it,
    // not this program.
    command += Quoted(std::filesystem::read_symlink("/proc/self/exe").string());
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    // The pipe carries standard output alone; without this the error messages would be absent from
    // the text that is thrown.
    command += " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw IoError("Cannot start " + command);
    // Starts with one empty line, so that `back()` is valid before the first character. Output
    // that ends in a newline leaves an empty last entry, which the marker filters out.
    std::vector<std::string> output(1);
    // An int, since a char could not tell the byte 255 from the end of the output. Everything is
    // read before `pclose`, which waits for the child: a child blocked on a full pipe would never
    // end.
    for (int character; (character = std::fgetc(pipe)) != EOF;) {
        if (character == '\n') {
            output.emplace_back();
        } else {
            output.back() += static_cast<char>(character);
        }
    }
    const int status = pclose(pipe);

    Lines lines;
    for (const std::string& line : output) {
        // "bench: rest home 1.250 30 12" becomes the words rest, home, 1.250, 30 and 12.
        if (line.starts_with(Marker)) lines.push_back(Strings::Split(line.substr(Marker.size()), " "));
    }
    if (status != 0) {
        // With 100 lines the excerpt starts at index 60. The comparison comes first because the
        // unsigned difference would wrap around for short output.
        const std::size_t first = output.size() > LinesShownOfAFailure ? output.size() - LinesShownOfAFailure : 0;
        std::string end;
        for (std::size_t index = first; index < output.size(); ++index) end += output[index] + "\n";
        throw Error(fmt::format("{} failed:\n{}", Strings::Join(arguments, " "), end));
    }
    return lines;
}

// Sorts its own copy, so the caller's order survives. 3, 1, 2 give 2, and 4, 1, 3, 2 give 2.5.
// There must be at least one value, which `Figures` ensures by creating a name only together with
// a value.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// Each figure under its name, with one value for each run that gave it.
class Figures {
public:
    void Add(const std::string& name, double value) { Values_[name].push_back(value); }
    std::optional<double> Median(const std::string& name) const {
        const auto found = Values_.find(name);
        // A figure that was never printed stays distinct from zero, and the table shows it as
        // missing.
        if (found == Values_.end()) return std::nullopt;
        // Qualified, since the member of the same name hides the free function here.
        return Bench::Median(found->second);
    }
    /// The largest median among the figures whose names start so, with the rest of its name.
    std::optional<std::pair<std::string, double>> Worst(const std::string& prefix) const {
        std::optional<std::pair<std::string, double>> worst;
        for (const auto& [name, values] : Values_) {
            if (!name.starts_with(prefix)) continue;
            const double median = Bench::Median(values);
            // Compares medians, not single runs, so one slow run does not decide the worst. On a
            // tie the name that sorts first stays. For the prefix "draws " the name "draws tour
            // Round" is returned as "tour Round".
            if (!worst || median > worst->second) worst = {name.substr(prefix.size()), median};
        }
        return worst;
    }
    const std::map<std::string, std::vector<double>>& All() const { return Values_; }

private:
    std::map<std::string, std::vector<double>> Values_;
};

// Throws on a word that is no number, which ends the whole measurement with exit code 1.
double Number(const std::string& word) {
    return std::stod(word);
}

/// Files the lines of a process under names: `frame Home`, `wall Home`, `open walk Round`, `opening wall walk Round`,
/// `draws tour Round`, `walk memory`...
/// Openings and draw calls are kept apart for each script, so that the worst of one is not averaged with another's.
void Collect(const Lines& lines, const std::string& source, Figures& figures) {
    for (const std::vector<std::string>& words : lines) {
        // `at` makes a line with too few words throw, rather than file a wrong figure.
        const std::string& kind = words.at(0);
        if (kind == "frame" || kind == "wall") {
            // The script is not part of these names, so values for the same screen from different
            // scripts share one median.
            figures.Add(kind + " " + words.at(1), Number(words.at(2)));
        } else if (kind == "open" || kind == "draws") {
            figures.Add(fmt::format("{} {} {}", kind, source, words.at(1)), Number(words.at(2)));
            // An opening has a second number, its wall time. "open Round 12.5 20.1" from the walk
            // gives 12.5 under "open walk Round" and 20.1 under "opening wall walk Round".
            if (kind == "open")
                figures.Add(fmt::format("opening wall {} {}", source, words.at(1)), Number(words.at(3)));
        } else if (kind == "start") {
            figures.Add("start", Number(words.at(1)));
        } else if (kind == "rest") {
            // The share of a core comes first, then the frames drawn. The count of frames drawn by
            // GL, which ends the line, is not filed.
            figures.Add("rest " + words.at(1), Number(words.at(2)));
            figures.Add("rest frames " + words.at(1), Number(words.at(3)));
        } else {
            // Takes every other kind, above all memory: the same line becomes "empty memory" or
            // "tour memory" by its source, and the table subtracts one from the other.
            figures.Add(source + " " + kind, Number(words.at(1)));
        }
    }
}

/// What opens windows on the display there is, or on a virtual one large enough for the game's usual screen.
std::vector<std::string> DisplayWrapper() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as no display.
        return value && *value;
    };
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return {};
    // The server's arguments are a single word with spaces in it, which `Quoted` holds together in
    // the shell.
    return {"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1440x24 -nolisten tcp"};
}

std::string LoadAverage() {
    return Strings::Trim(Files::Read("/proc/loadavg"));
}

void PrintRow(std::string_view what, std::string_view budget, std::optional<double> figure, double limit,
              std::string_view unit, std::string_view where = "") {
    // Whole figures get no decimals, those below 10 get two and the rest one: 58, 1.73, 33.3.
    const int decimals = !figure || *figure == std::round(*figure) ? 0 : *figure < 10 ? 2 : 1;
    const std::string shown = figure ? fmt::format("{:.{}f} {}", *figure, decimals, unit) : "missing";
    // Judges the figure itself, not its rounded text: against a limit of 2, 2.004 is shown as 2.00
    // and still is OVER. A figure equal to its limit is ok.
    const std::string_view verdict = !figure ? "?" : *figure <= limit ? "ok" : "OVER";
    fmt::print("{:<60} {:<16} {:<10} {:<5} {}\n", what, budget, shown, verdict, where);
}

void PrintTable(const Figures& figures, const std::string& memorySource) {
    fmt::print("\n{:<60} {:<16} {:<10} {:<5} {}\n", "What", "Budget", "Median", "", "Where");
    for (const auto& [screen, title] : BudgetedScreens) {
        const auto wall = figures.Median(fmt::format("wall {}", screen));
        PrintRow(fmt::format("Frame's work on the main thread, p99: {}", title), "2 ms",
                 figures.Median(fmt::format("frame {}", screen)), FrameBudgetMs, "ms",
                 wall ? fmt::format("{:.2f} ms with waits for a processor", *wall) : "");
    }
    const auto draws = figures.Worst("draws ");
    PrintRow("Draw calls on any screen, most", "60", draws ? std::optional(draws->second) : std::nullopt, MostDrawCalls,
             "", draws ? draws->first : "");
    // The space in the prefix matters: without it the "opening wall" figures would compete as
    // well.
    const auto opening = figures.Worst("open ");
    // Looks up the wall time of that same opening, by the script and screen that `Worst` returns,
    // not the worst wall time of all.
    const auto openingWall = opening ? figures.Median("opening wall " + opening->first) : std::nullopt;
    PrintRow("Opening a screen, slowest of every script", "33 ms (1 frame)",
             opening ? std::optional(opening->second) : std::nullopt, FrameMs, "ms",
             opening ? fmt::format("{}, {:.1f} ms with waits for a processor", opening->first, openingWall.value_or(0))
                     : "");
    PrintRow("A returning player's start to a usable home", "1.5 s", figures.Median("start"), StartBudgetSeconds, "s");
    // Both figures are in kilobytes, and each median is taken before the subtraction. 307200 and
    // 204800 give 100 MB, with "300 - 200 MB" beside it.
    const auto tour = figures.Median(memorySource + " memory");
    const auto empty = figures.Median("empty memory");
    PrintRow(fmt::format("Memory above an empty GL window's, after the {}", memorySource), "100 MB",
             tour && empty ? std::optional((*tour - *empty) / 1024) : std::nullopt, MemoryBudgetMb, "MB",
             tour && empty ? fmt::format("{:.0f} - {:.0f} MB", *tour / 1024, *empty / 1024) : "");
    for (const auto& [screen, title] : RestingScreens) {
        const auto frames = figures.Median(fmt::format("rest frames {}", screen));
        PrintRow(fmt::format("Processor use on a screen at rest: {}", title), "2% of a core",
                 figures.Median(fmt::format("rest {}", screen)), RestBudgetPercent, "%",
                 frames ? fmt::format("{:.0f} frames drawn", *frames) : "");
    }
}

void PrintDetails(const Figures& figures) {
    fmt::print("\nEvery figure, median and runs:\n");
    for (const auto& [name, values] : figures.All()) {
        std::string runs;
        // Values appear in the order they were filed, so a drift from run to run can be seen.
        for (const double value : values) runs += fmt::format(" {:.3f}", value);
        fmt::print("  {:<40} {:>10.3f}  ({})\n", name, Median(values), Strings::Trim(runs));
    }
}

}  // namespace

int MeasureBudgets(const BudgetOptions& options) {
    const bool hasTour = std::filesystem::exists(options.Tour);
    const std::string memorySource = hasTour ? "tour" : "walk";
    fmt::print("{} runs on {} processors, seed {}; load average before: {}\n", options.Runs,
               std::thread::hardware_concurrency(), options.Seed, LoadAverage());
    if (!hasTour) fmt::print("There is no tour at {}: memory is measured after the walk.\n", options.Tour.string());
    const std::vector<std::string> display = DisplayWrapper();
    fmt::print("Screens at rest are measured in a window on {}.\n",
               display.empty() ? "this display" : "a virtual display");
    std::fflush(stdout);

    Figures figures;
    try {
        // With no runs at all the loop is skipped, and each row of the table says missing.
        for (int run = 1; run <= options.Runs; ++run) {
            Collect(RunMeasurement({"--empty-window"}, options.Seed), "empty", figures);
            // A new folder for each run, so that no walk finds the data of the one before.
            const TemporaryFolder walker;
            Collect(RunMeasurement({"--play", options.Walk.string(), "--data", walker.Path().string()}, options.Seed),
                    "walk", figures);
            // Shared by the next three plays: the first makes the player, the other two come back
            // as that player. It has to live until the last of them has ended.
            const TemporaryFolder player;
            // Its lines are dropped, as only the data it leaves behind counts. A failure still
            // throws.
            RunMeasurement({"--play-in-real-time", options.Prepare.string(), "--data", player.Path().string()},
                           options.Seed);
            Collect(RunMeasurement({"--play-in-real-time", options.Start.string(), "--data", player.Path().string()},
                                   options.Seed),
                    "start", figures);
            // The one play that goes through the display wrapper.
            Collect(RunMeasurement({"--play-in-window", options.Rest.string(), "--data", player.Path().string()},
                                   options.Seed, display),
                    "rest", figures);
            if (hasTour) {
                const TemporaryFolder tourPlayer;
                Collect(RunMeasurement({"--play", options.Tour.string(), "--data", tourPlayer.Path().string()},
                                       options.Seed),
                        "tour", figures);
            }
            fmt::print("Run {} done; load average: {}\n", run, LoadAverage());
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        // One failed process gives up all the figures gathered so far, so no table is ever printed
        // from incomplete runs.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    PrintTable(figures, memorySource);
    PrintDetails(figures);
    return 0;
}

}  // namespace Velkor::Bench
