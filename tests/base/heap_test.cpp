/*
 * Checks how much freed memory goes back to the system or to other threads. Each test runs
 * heap_probe as a separate process, reads three numbers from its standard output, and compares
 * what is left with what was held and freed.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

namespace Velkor {
namespace {

// Filled in the order in which the probe prints the numbers. Zeros remain if it prints nothing.
struct Measured {
    std::int64_t Held = 0;
    std::int64_t Left = 0;
    std::int64_t Freed = 0;
};

/// Runs one of heap_probe's measurements. It lies beside this program, and is built without the sanitizers that this
/// one may have, so that it measures the system's allocator in every build.
Measured Probe(const std::string& measurement) {
    // The link names the running program, so the probe is found whatever the working directory is.
    const std::string probe = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "heap_probe").string();
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output goes into the pipe. Both original ends are closed there, as the copy on
    // standard output is enough.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    // The argument array wants writable characters, hence the copies.
    std::string name = probe;
    std::string argument = measurement;
    char* arguments[] = {name.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent kept its own write end open, the loop below would never see the end of the
    // output.
    close(pipe[1]);
    std::string output;
    char buffer[256];
    // Read to the end before waiting for the child, which could otherwise block on a full pipe and
    // never exit.
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    close(pipe[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    EXPECT_EQ(spawned, 0) << probe;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << probe << " " << measurement << ": " << output;
    Measured measured;
    std::istringstream(output) >> measured.Held >> measured.Left >> measured.Freed;
    // Catches output that could not be parsed, which would leave zeros to compare.
    EXPECT_GT(measured.Freed, 0) << output;
    return measured;
}

TEST(HeapTest, FreedPagesBelowTheTopOfTheHeapGoBackToTheSystem) {
    const Measured measured = Probe("below-the-top");
    // Over half of what was freed must be gone: with 100 held and 80 freed, fewer than 60 may be
    // left.
    EXPECT_LT(measured.Left, measured.Held - measured.Freed / 2);
}

TEST(HeapTest, AThreadKeepsOnlyAFewMegabytesFreeEvenAfterFreeingALargeBlock) {
    const Measured measured = Probe("top-after-a-large-block");
    // Asks for over a quarter: with 100 held and 80 freed, fewer than 80 may be left.
    EXPECT_LT(measured.Left, measured.Held - measured.Freed / 4);
}

TEST(HeapTest, WhatAThreadFreedServesTheOthersWhileItLivesOn) {
    const Measured measured = Probe("by-threads-that-live-on");
    // Bounds growth this time: with 80 freed, the figure may rise by less than 40.
    EXPECT_LT(measured.Left - measured.Held, measured.Freed / 2);
}

}  // namespace
}  // namespace Velkor
