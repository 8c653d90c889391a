/*
 * Joins paths to a root by their text alone, without touching the disk.
 */
#include "tamsel/pellum/rooted_path.h"

#include <filesystem>

#include "base/errors.h"

namespace Velkor::Tamsel::Pellum {

std::string ResolvePath(const std::string& root, const std::string& path) {
    // Tested first, because a root may itself begin with a slash.
    if (path.starts_with(root)) return path;
    if (path.starts_with('/') || path.starts_with('\\')) throw InvalidOperationError("path starts with / or \\");
    return std::filesystem::path(root) / path;
}

}  // namespace Velkor::Tamsel::Pellum
