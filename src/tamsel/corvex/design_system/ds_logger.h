#pragma once

#include <string>
#include <string_view>

#include "base/enum.h"

namespace Velkor::Tamsel::Corvex {

/// The design system's lines in the log.
class DsLogger {
public:
    NESTED_ENUM(SolutionType, None = 0, Reimport = 1);

    /// `obj` names what is at fault.
    static void DsLogError(std::string_view obj, std::string_view message, SolutionType solutionType);
    static std::string GetSolution(SolutionType solutionType);

    // Notes for designers, on which the running game keeps silent.
    static void EditorWaning(std::string_view) {}
    static void ProgressLog(std::string_view) {}
};

}  // namespace Velkor::Tamsel::Corvex
