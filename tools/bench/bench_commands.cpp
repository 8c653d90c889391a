#include <fmt/format.h>

#include <chrono>

#include "bench/game_meter.h"
#include "bench/process_figures.h"
#include "driver/command.h"
#include "driver/session.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"

// The commands of the benchmark's scripts, which print what they measure for the process that started them.
namespace Velkor::Bench {
namespace {

using Drive::Arguments;
using Drive::Session;

void NameScreen(Session&, Arguments& arguments) {
    Meter().SetScreen(arguments.Word());
}

void PrintStart(Session&, Arguments&) {
    fmt::print("bench: start {:.3f}\n", SinceProcessStart().count());
    std::fflush(stdout);
}

/// Runs frames on the real clock and compares the processor time of the whole process with the time that passed; counts
/// the frames drawn, and those of them that GL drew rather than the processor.
void MeasureRest(Session& session, Arguments& arguments) {
    const std::uint64_t framesBefore = Renderer::Current().DrawnFrames();
    const std::uint64_t drawnByGlBefore = GraphicsDevice::Current().FramesDrawnByGl();
    const std::chrono::nanoseconds processorBefore = ProcessorTime();
    const auto before = std::chrono::steady_clock::now();
    const std::string screen = arguments.Word();
    session.RunFor(arguments.Duration());
    const std::chrono::duration<double> processor = ProcessorTime() - processorBefore;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - before;
    fmt::print("bench: rest {} {:.3f} {} {}\n", screen, 100 * processor / wall,
               Renderer::Current().DrawnFrames() - framesBefore,
               GraphicsDevice::Current().FramesDrawnByGl() - drawnByGlBefore);
    std::fflush(stdout);
}

/// A measured play ends every script with this, while the game is still running.
void PrintMemory(Session&, Arguments&) {
    fmt::print("bench: memory {}\n", ResidentKilobytes());
    std::fflush(stdout);
}

const bool Registered = Drive::RegisterCommands({
    {"bench screen", "NAME", "count the frames that follow as that screen's", NameScreen},
    {"bench start", "", "print how long ago the process started", PrintStart},
    {"bench rest", "NAME TIME", "print the share of a core that the process takes while that much time passes",
     MeasureRest},
    {"bench memory", "", "print how much memory the process holds", PrintMemory},
});

}  // namespace
}  // namespace Velkor::Bench
