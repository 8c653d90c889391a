#include "driver/stack_trace.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/strings.h"

namespace Velkor::Drive {
namespace {

/// Each frame costs a run of the symbolizer, and the first errors are the ones that explain the rest.
constexpr int MostFrames = 24;

/// Empty when the symbolizer is missing.
std::string Symbolize(std::uint64_t returnAddress) {
    // The byte before a return address belongs to the call.
    const std::string command =
        fmt::format("llvm-symbolizer-19 --pretty-print --basenames --no-inlines --obj=/proc/{}/exe {:#x} 2>/dev/null",
                    getpid(), returnAddress - 1);
    FILE* output = popen(command.c_str(), "r");
    if (!output) return "";
    std::string text;
    for (int byte; (byte = std::fgetc(output)) != EOF;) text += static_cast<char>(byte);
    pclose(output);
    return Strings::Trim(text);
}

}  // namespace

std::string WithSourceLines(const std::string& log) {
    const std::string marker = fmt::format("{}(+0x", program_invocation_short_name);
    std::vector<std::string> lines = Strings::Split(log, "\n");
    int frames = 0;
    for (std::string& line : lines) {
        const std::size_t found = line.find(marker);
        if (found == std::string::npos || ++frames > MostFrames) continue;
        const std::string place = Symbolize(std::strtoull(line.c_str() + found + marker.size(), nullptr, 16));
        if (!place.empty()) line = "  in " + place;
    }
    return Strings::Join(lines, "\n");
}

}  // namespace Velkor::Drive
