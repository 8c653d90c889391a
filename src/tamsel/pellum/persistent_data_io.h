#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"

namespace Velkor::Tamsel::Pellum {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

struct FileInfo {
    std::string Name;
    std::string FullName;
    std::uintmax_t Length = 0;
    std::filesystem::file_time_type LastWriteTime;
};

/// The app's own files in the device's writable storage. Paths are relative to one root folder. The disk is touched
/// on workers, one access at a time.
class PersistentDataIO : public virtual Object {
public:
    explicit PersistentDataIO(std::string persistentDataPath) : persistentDataPath_(std::move(persistentDataPath)) {}

    // A file that cannot be read is logged and gives nothing.
    Task<std::optional<std::string>> LoadText(std::string path);
    Task<std::optional<std::string>> LoadBytes(std::string path);

    // Both create the folders on the way.
    Task<> WriteText(std::string path, std::string text);
    Task<> WriteBytes(std::string path, std::string bytes);

    // Two files in one access, for a file and the note that is kept beside it: a caller that waits for both is told
    // once, and never waits for the disk itself in between.
    /// Reads the file and then writes the other; a file that is not there gives nothing and writes nothing.
    Task<std::optional<std::string>> LoadBytesAndWrite(std::string path, std::string otherPath, std::string otherBytes);
    /// A file and the note beside it, written one after the other.
    struct NotedWrite {
        std::string Path;
        std::string Bytes;
        std::string NotePath;
        std::string Note;
    };
    /// Writes each in turn in that one access, for writes that come together, which then wake one worker and are told
    /// their outcome at once. A write that fails leaves the rest to be done: its failure is in its place, and null in
    /// the places of those that succeeded.
    Task<std::vector<std::exception_ptr>> WriteEach(std::vector<NotedWrite> writes);

    // A missing folder gives nothing. A pattern takes * and ?; without one only the top folder is listed.
    Task<std::optional<std::vector<FileInfo>>> GetFiles(std::string folder, std::optional<std::string> pattern = {},
                                                        SearchOption option = SearchOption::TopDirectoryOnly);
    Task<std::optional<std::vector<std::string>>> EnumerateFiles(std::string folder,
                                                                 std::optional<std::string> pattern = {},
                                                                 SearchOption option = SearchOption::TopDirectoryOnly);

    /// Deletes a file, or a folder with all that is in it. Fails when there is neither.
    Task<> Delete(std::string path);
    /// Deletes the root folder itself. Await this before anything is written there again.
    Task<> DeleteAll();
    bool Exists(const std::string& path);

private:
    /// Runs `access` with the resolved path, on a worker and under the lock.
    template <class F>
    auto Access(std::string path, F access);

    const std::string persistentDataPath_;
    std::mutex lock_;
};

using IPersistentDataIO = PersistentDataIO;

}  // namespace Velkor::Tamsel::Pellum
