#pragma once

#include <source_location>
#include <string>

namespace Velkor::Tamsel::Plugins::Ads::Utils {

/// What the plug-in tells the platform directly.
struct NativeBindings {
    /// Whether advertisers may track the player, where the platform has such a switch.
    static void SetAdvertiserTrackingEnabled(bool enabled);
};

struct CallerScriptUtils {
    /// The source file of the caller, as the compiler gives it.
    static std::string GetCallerPath(std::string filePath = std::source_location::current().file_name()) {
        return filePath;
    }
};

}  // namespace Velkor::Tamsel::Plugins::Ads::Utils
