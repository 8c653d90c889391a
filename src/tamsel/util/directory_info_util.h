#pragma once

#include <filesystem>

namespace Velkor::Tamsel::Util::DirectoryInfoUtil {

/// Creates the destination when it is missing, and fails rather than overwrite a file in it.
void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination, bool recursive);

}  // namespace Velkor::Tamsel::Util::DirectoryInfoUtil
