#pragma once

#include <cstdint>
#include <filesystem>

namespace Velkor::Bench {

// What one process measures for the benchmark, which starts a fresh one for each, so that none inherits another's
// memory or caches. Each prints `bench:` lines and gives the process's exit code.

/// Plays a driver's script on the virtual clock, with the game's data in `data`, and prints what its frames cost and
/// how much memory the process holds at the end. The `seed` seeds the game and the local server that it starts, as the
/// driver's does. With a `frameLog`, each frame is written there too.
int PlayMeasured(const std::filesystem::path& script, const std::filesystem::path& data, std::uint64_t seed,
                 const std::filesystem::path& frameLog = {});
/// The same on the real clock, as a player sees it.
int PlayMeasuredInRealTime(const std::filesystem::path& script, const std::filesystem::path& data, std::uint64_t seed);
/// The same in a window on the display, at the size of the game's usual screen, drawn and shown as a player sees it.
int PlayMeasuredInWindow(const std::filesystem::path& script, const std::filesystem::path& data, std::uint64_t seed);
/// Prints the memory of a process that has drawn one empty frame with GL, as an empty window would.
int MeasureEmptyWindow();

}  // namespace Velkor::Bench
