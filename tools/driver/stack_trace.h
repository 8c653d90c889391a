#pragma once

#include <string>

namespace Velkor::Drive {

/// Replaces the bare addresses of this program's stack traces in a log with functions and source lines.
/// Without the symbolizer they stay as they are.
std::string WithSourceLines(const std::string& log);

}  // namespace Velkor::Drive
