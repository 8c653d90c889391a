#include "base/console.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace Velkor {
namespace {

std::mutex consoleMutex;
ConsoleCapture* capture = nullptr;

void Print(std::string_view line) {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

}  // namespace

void Console::Info(std::string_view line) {
    static const bool isVerbose = std::getenv("QUILLO_VERBOSE") != nullptr;
    const std::lock_guard lock(consoleMutex);
    if (capture) capture->Infos_.emplace_back(line);
    if (isVerbose) Print(line);
}

void Console::Error(std::string_view line) {
    const std::lock_guard lock(consoleMutex);
    if (!capture) return Print(line);
    capture->Errors_.emplace_back(line);
}

ConsoleCapture::ConsoleCapture() {
    const std::lock_guard lock(consoleMutex);
    Outer_ = std::exchange(capture, this);
}

ConsoleCapture::~ConsoleCapture() {
    const std::lock_guard lock(consoleMutex);
    capture = Outer_;
}

std::vector<std::string> ConsoleCapture::TakeErrors() {
    const std::lock_guard lock(consoleMutex);
    return std::exchange(Errors_, {});
}

std::vector<std::string> ConsoleCapture::TakeInfos() {
    const std::lock_guard lock(consoleMutex);
    return std::exchange(Infos_, {});
}

}  // namespace Velkor
