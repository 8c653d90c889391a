/*
 * Runs the local game server as a program of its own until it is interrupted or told to terminate.
 * Options are parsed first, then the signals are blocked, the server is started and the main
 * thread sleeps until one of them arrives.
 */
#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "server/local_server.h"

namespace {

/// The one in the client's settings file.
constexpr int DefaultPort = 8750;

/// Blocks the signals that end the program, here and in every thread started from now on, and gives their set.
sigset_t BlockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    Velkor::Server::ServerOptions options{.Port = DefaultPort};
    std::string dataFolder;
    std::uint64_t seed = 0;
    bool plain = false;
    CLI::App app("Quillo's local game server.");
    app.add_option("--port", options.Port, "The port on 127.0.0.1; 0 takes any free one.")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", dataFolder, "The folder of the database; without one, nothing is kept.");
    const CLI::Option* seeded = app.add_option("--seed", seed, "Makes rounds, bots and missions repeatable.");
    app.add_flag("--plain", plain, "Neither compress nor encipher the answers.");
    app.add_flag("--switches", options.ServesSwitches,
                 "Take the test switches at POST /switch, as a JSON array of words (see src/server/local_server.h).");
    CLI11_PARSE(app, argc, argv);
    options.DataFolder = dataFolder;
    options.EncodeAnswers = !plain;
    // Copied only if the option was given, so an explicit seed of 0 differs from no seed.
    if (*seeded) options.Seed = seed;

    try {
        // Must come before the server is built: threads inherit the mask, and an unblocked thread
        // could take the signal and end the process before sigwait sees it.
        const sigset_t signals = BlockEndingSignals();
        const Velkor::Server::LocalServer server(options);
        // The flush lets a program reading through a pipe learn the address at once, which matters
        // when port 0 was asked for.
        std::cout << "Serving at " << server.BaseUrl() << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
