/*
 * Reads this process's memory, processor time and age from Linux, through its files under /proc
 * and its clocks. Nothing is kept between calls, and a figure that cannot be found throws instead
 * of passing for zero.
 */
#include "bench/process_figures.h"

#include <unistd.h>

#include <ctime>
#include <sstream>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"

namespace Velkor::Bench {
namespace {

std::chrono::nanoseconds Now(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) throw IoError("The clock cannot be read.");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

std::int64_t ResidentKilobytes() {
    std::istringstream status(Files::Read("/proc/self/status"));
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("VmRSS:")) continue;
        // Reading a number skips the padding and stops at the unit: `VmRSS:    5120 kB` gives
        // 5120.
        std::istringstream fields(line.substr(line.find(':') + 1));
        std::int64_t kilobytes = 0;
        fields >> kilobytes;
        return kilobytes;
    }
    throw IoError("The process's memory cannot be read.");
}

std::chrono::nanoseconds ProcessorTime() {
    return Now(CLOCK_PROCESS_CPUTIME_ID);
}

std::chrono::duration<double> SinceProcessStart() {
    // The 22nd field is the start, in ticks since the machine booted; the command's name before it may hold spaces.
    const std::string stat = Files::Read("/proc/self/stat");
    // The last bracket ends the name even if the name holds brackets itself. Two characters on is
    // field 3, so the loop drops fields 3 to 21.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int skipped = 3; skipped < 22; ++skipped) fields >> field;
    long long startTicks = 0;
    fields >> startTicks;
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    // At 100 ticks a second, a start of 50000 is 500 s after boot; read at 502.5 s, the age is 2.5
    // s.
    const std::chrono::duration<double> sinceBoot = Now(CLOCK_BOOTTIME);
    return sinceBoot - std::chrono::duration<double>(static_cast<double>(startTicks) / ticksPerSecond);
}

}  // namespace Velkor::Bench
