#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velkor {

/// Whole files as bytes. Failures throw IoError.
namespace Files {

std::string Read(const std::filesystem::path& path);
/// Creates the missing folders on the way. The file is replaced whole: a reader, or a process killed while it writes,
/// finds the old bytes or the new ones. With `permissions`, the file has them from the moment it appears.
void Write(const std::filesystem::path& path, std::string_view bytes,
           std::optional<std::filesystem::perms> permissions = std::nullopt);
/// Whether the file is the draft of a write that has not finished yet, or never will: a process killed while it
/// writes leaves its draft behind. Whoever lists a folder skips drafts.
bool IsDraft(const std::filesystem::path& path);

/// Writes the file where it stands and returns only when the bytes are on the disk. A process killed on the way may
/// leave it cut: the caller keeps what it replaces elsewhere until this returns.
void WriteDurably(const std::filesystem::path& path, std::string_view bytes);

// As std::filesystem's, and failing as they do, but each passes the step hook below first.
void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
bool Remove(const std::filesystem::path& path);
std::uintmax_t RemoveAll(const std::filesystem::path& path);

/// The steps by which WriteDurably, Copy, Rename, Remove and RemoveAll change the disk.
enum class Step { Create, Write, Flush, Sync, Copy, Rename, Remove };

/// Called before each of those steps with the file that it changes; what it throws, the step throws. Tests make a step
/// fail here, or end the process here to see what a kill at that point leaves behind. Returns the hook it replaces;
/// there is none unless a test sets one.
using StepHook = std::function<void(Step step, const std::filesystem::path& path)>;
StepHook SetStepHook(StepHook hook);

}  // namespace Files

/// The folders of read-only assets, in the order in which they are searched: the authored ones, then those that the
/// build generates. An installed program finds one folder, share/quillo, beside its own; a built one finds the build
/// folder's source-assets (a link to the checkout's) and assets.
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
