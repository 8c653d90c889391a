/*
 * Captures raw return addresses when an Error is made and turns them into text only when
 * StackTrace is called. Describe gathers type, message and trace for a log. The functions that
 * take an exception_ptr rethrow it and catch it again to learn its type.
 */
#include "base/errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "base/object.h"

namespace Velkor {
namespace {

constexpr int MaximumFrames = 16;

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), Frames_(MaximumFrames) {
    Frames_.resize(backtrace(Frames_.data(), MaximumFrames));
}

std::string Error::StackTrace() const {
    const int count = static_cast<int>(Frames_.size());
    // The strings lie in the same block as the array, so one free releases both; a null result
    // gives an empty trace.
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(Frames_.data(), count), &std::free);
    std::string trace;
    // Frame 0 is the Error constructor itself, so it is skipped.
    for (int i = 1; lines && i < count; ++i) {
        const std::string_view line = lines[i];
        trace.append("  at ").append(line.substr(0, line.rfind(" ["))).append("\n");
    }
    return trace;
}

ErrorDetails Describe(const std::exception& error) {
    const auto* traced = dynamic_cast<const Error*>(&error);
    return {FullNameOf(typeid(error)), error.what(), traced ? traced->StackTrace() : ""};
}

ErrorDetails Describe(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return Describe(known);
    } catch (...) {
        // A thrown value that is no std::exception, such as an int, has only its type to report.
        return {FullNameOf(*abi::__cxa_current_exception_type()), "", ""};
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ThrowArgumentNull(std::string_view name) {
    throw ArgumentNullError(std::string(name));
}

}  // namespace Velkor
