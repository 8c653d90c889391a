/*
 * Turns the command line into one measurement and returns that measurement's result as the exit
 * code. The listed options adjust a set of budget options whose script paths are fixed at build
 * time, while the hidden ones make this same program measure a single thing. The modes are tested
 * in a fixed order, so the first one that was asked for wins, and with none of them the budgets
 * are measured.
 */
#include <CLI/CLI.hpp>

#include "bench/budget_table.h"
#include "bench/frame_bench.h"
#include "bench/measured_play.h"

using namespace Velkor::Bench;

int main(int argc, char** argv) {
    CLI::App app(
        "Measures the release build against the game's budgets, or with --engine the engine's own benchmarks.");
    BudgetOptions budgets{.Walk = QUILLO_BENCH_SCRIPTS "/walk.drive",
                          .Tour = QUILLO_JOURNEYS "/tour.drive",
                          .Prepare = QUILLO_BENCH_SCRIPTS "/returning_player.drive",
                          .Start = QUILLO_BENCH_SCRIPTS "/start.drive",
                          .Rest = QUILLO_BENCH_SCRIPTS "/rest.drive"};
    bool engine = false;
    app.add_option("--runs", budgets.Runs, "How many times to measure each figure")->capture_default_str();
    app.add_option("--walk", budgets.Walk, "The script whose frames are measured")->capture_default_str();
    app.add_option("--tour", budgets.Tour, "The script after which memory is measured")->capture_default_str();
    app.add_option("--seed", budgets.Seed,
                   "Seeds the game and its server, which then deal the same rounds in every run; another seed deals "
                   "others")
        ->capture_default_str();
    app.add_flag("--engine", engine, "Run the engine's benchmarks instead; the options that follow are theirs");

    // The benchmark runs itself in these modes, one process for each measurement.
    std::filesystem::path play;
    std::filesystem::path playInRealTime;
    std::filesystem::path playInWindow;
    std::filesystem::path data;
    std::filesystem::path frameLog;
    bool emptyWindow = false;
    // An empty group name keeps an option out of the help text.
    app.add_option("--play", play)->group("");
    app.add_option("--play-in-real-time", playInRealTime)->group("");
    app.add_option("--play-in-window", playInWindow)->group("");
    app.add_option("--data", data)->group("");
    app.add_option("--frames", frameLog)->group("");
    app.add_flag("--empty-window", emptyWindow)->group("");
    // Unknown arguments have to survive parsing, because with `--engine` they belong to the
    // benchmarks.
    app.allow_extras();
    CLI11_PARSE(app, argc, argv);

    try {
        if (engine) {
            // The program's name goes first, as in any argv. The pointers lead into the strings of
            // `extras`, which must stay alive and unchanged until the call returns.
            std::vector<char*> arguments{argv[0]};
            std::vector<std::string> extras = app.remaining();
            for (std::string& extra : extras) arguments.push_back(extra.data());
            return RunEngineBenchmarks(static_cast<int>(arguments.size()), arguments.data());
        }
        // Outside `--engine` a leftover argument is an error, which the handler below prints
        // before returning 1.
        if (!app.remaining().empty()) throw CLI::ExtrasError(app.remaining());
        if (emptyWindow) return MeasureEmptyWindow();
        if (!play.empty()) return PlayMeasured(play, data, budgets.Seed, frameLog);
        if (!playInRealTime.empty()) return PlayMeasuredInRealTime(playInRealTime, data, budgets.Seed);
        if (!playInWindow.empty()) return PlayMeasuredInWindow(playInWindow, data, budgets.Seed);
        return MeasureBudgets(budgets);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
