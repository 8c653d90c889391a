#pragma once

#include <cstdint>
#include <filesystem>

namespace Velkor::Bench {

/// Seeds the game and the servers of the measured plays, so that every run deals the same rounds: the same letters,
/// categories and rivals' answers, and so rests on the same screens. Its rounds show what rest.drive's comments say, a
/// rival's rare answer twinkling on both results. The bots answer from the word lists, so a change to the lists deals
/// other rounds from the same seed.
constexpr std::uint64_t BenchSeed = 1;

struct BudgetOptions {
    int Runs = 3;
    std::uint64_t Seed = BenchSeed;
    /// Walks through the screens whose frames have a budget, naming each with `bench screen`.
    std::filesystem::path Walk;
    /// Opens every screen; memory is measured after it. The walk stands in for it when it is missing.
    std::filesystem::path Tour;
    /// Makes a player who can come back.
    std::filesystem::path Prepare;
    /// Brings that player back to the home.
    std::filesystem::path Start;
    /// Brings them back in a window, and leaves each screen that has a budget for rest at rest.
    std::filesystem::path Rest;
};

/// Measures the game against each of its budgets, in processes of this program one after the other, and prints the
/// medians of the runs. Returns the exit code: 1 when a run failed, not when a figure is over its budget.
int MeasureBudgets(const BudgetOptions& options);

}  // namespace Velkor::Bench
