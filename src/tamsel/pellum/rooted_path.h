#pragma once

#include <string>

namespace Velkor::Tamsel::Pellum {

/// Joins a relative path to a root. A path that already begins with the root is left as it is; any other that begins
/// with a slash or backslash is refused with InvalidOperationError.
std::string ResolvePath(const std::string& root, const std::string& path);

}  // namespace Velkor::Tamsel::Pellum
