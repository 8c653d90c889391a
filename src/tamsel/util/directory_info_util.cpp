/*
 * Copies a folder's entries into another folder, calling itself for subfolders when asked, and
 * stops at the first error without undoing anything.
 */
#include "tamsel/util/directory_info_util.h"

#include <vector>

#include "base/errors.h"

namespace Velkor::Tamsel::Util::DirectoryInfoUtil {

namespace fs = std::filesystem;

void CopyDirectory(const fs::path& source, const fs::path& destination, bool recursive) {
    if (!fs::is_directory(source)) throw IoError("Source directory not found: " + fs::absolute(source).string());
    // Listed first, because the destination may lie inside the source.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(source), {});
    fs::create_directories(destination);
    for (const auto& entry : entries) {
        const fs::path target = destination / entry.path().filename();
        // Without `recursive`, a subfolder is skipped altogether: not even an empty folder appears
        // for it.
        if (!entry.is_directory()) {
            // Throws when the target exists; files copied before it stay behind.
            fs::copy_file(entry, target);
        } else if (recursive) {
            CopyDirectory(entry, target, true);
        }
    }
}

}  // namespace Velkor::Tamsel::Util::DirectoryInfoUtil
