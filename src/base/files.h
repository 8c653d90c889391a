#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velkor {

/// Whole files as bytes. Failures throw IoError.
namespace Files {

std::string Read(const std::filesystem::path& path);
/// Creates the missing folders on the way. The file is replaced whole: a reader, or a process killed while it writes,
/// finds the old bytes or the new ones.
void Write(const std::filesystem::path& path, std::string_view bytes);
/// Whether the file is the draft of a write that has not finished yet, or never will: a process killed while it
/// writes leaves its draft behind. Whoever lists a folder skips drafts.
bool IsDraft(const std::filesystem::path& path);

}  // namespace Files

/// The folders of read-only assets, in the order in which they are searched: the authored ones, then those that the
/// build generates. An installed program finds one folder, share/quillo, beside its own.
std::vector<std::filesystem::path> AssetRoots();

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return Path_; }

private:
    std::filesystem::path Path_;
};

}  // namespace Velkor
