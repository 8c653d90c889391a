#pragma once

namespace Velkor::Bench {

/// The engine's own benchmarks, on a fixture list and on pages of the game; takes Google Benchmark's options.
int RunEngineBenchmarks(int argc, char** argv);

}  // namespace Velkor::Bench
