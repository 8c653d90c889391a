/*
 * Puts formatted messages of several kinds behind one shared switch and sends them through a
 * single private Write.
 */
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace Velkor::Tamsel::Corvex::Kinem {

/// The animation system's running commentary. It is silent, and formats nothing, unless a developer switches it on.
class KinemLogger {
public:
    // Being inline, this is one flag for the whole program, so switching it on affects every
    // caller.
    static inline bool ShouldShowLog = false;

    template <class... Args>
    static void Warning(fmt::format_string<Args...> text, Args&&... args) {
        // The switch spares the formatting only: the caller's arguments are evaluated even while
        // it is off, so they should be cheap and free of side effects.
        if (ShouldShowLog) Write("warning", fmt::vformat(text, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void SimpleWarning(fmt::format_string<Args...> text, Args&&... args) {
        // Carries the same kind as Warning, so the two look alike in the log.
        if (ShouldShowLog) Write("warning", fmt::vformat(text, fmt::make_format_args(args...)));
    }

    /// For whoever authors animations.
    template <class... Args>
    static void EditorLog(fmt::format_string<Args...> text, Args&&... args) {
        if (ShouldShowLog) Write("editor", fmt::vformat(text, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void ProgressLog(fmt::format_string<Args...> text, Args&&... args) {
        if (ShouldShowLog) Write("progress", fmt::vformat(text, fmt::make_format_args(args...)));
    }

private:
    static void Write(std::string_view kind, std::string_view text);
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
