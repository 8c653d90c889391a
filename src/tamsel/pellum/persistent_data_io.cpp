/*
 * Reads, writes, lists and deletes files below one root folder. Apart from Exists(), the work runs
 * on a worker, and all of it takes the same lock, so what one access does is not interleaved with
 * another of this object. A failed read is logged and gives no value, while failed writes and
 * deletions reach the caller as exceptions.
 */
#include "tamsel/pellum/persistent_data_io.h"

#include <fnmatch.h>

#include "base/files.h"
#include "base/lists.h"
#include "base/logging.h"
#include "base/threads.h"
#include "tamsel/data_mapper/store_writer.h"
#include "tamsel/pellum/rooted_path.h"
#include "tamsel/util/bytes.h"

namespace Velkor::Tamsel::Pellum {
namespace {

namespace fs = std::filesystem;

// The site is handed in so that the log names the calling operation and not this helper.
std::optional<std::string> TryRead(const std::string& path, Log::Site site) {
    try {
        return Files::Read(path);
    } catch (const std::exception& error) {
        Log::E("PersistentDataIO", error, {}, site);
        return std::nullopt;
    }
}

std::optional<std::vector<FileInfo>> List(const std::string& folder, const std::optional<std::string>& pattern,
                                          SearchOption option) {
    // No value means there is no such folder; an empty folder gives an empty list.
    if (!fs::is_directory(folder)) return std::nullopt;
    std::vector<FileInfo> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // Subfolders are entered only with a pattern and without TopDirectoryOnly: with no
        // pattern, "a.txt" is listed but "sub/b.txt" is not. Advancing the iterator turns
        // recursion on again, so this is repeated for each entry, before a folder is skipped
        // below.
        if (!pattern || option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
        const std::string name = entry->path().filename();
        if (!entry->is_regular_file() || Files::IsDraft(entry->path())) continue;
        // The pattern is matched against the bare name, not the path; fnmatch() returns 0 for a
        // match.
        if (pattern && fnmatch(pattern->c_str(), name.c_str(), 0) != 0) continue;
        files.push_back({name, entry->path(), entry->file_size(), entry->last_write_time()});
    }
    return files;
}

}  // namespace

// Runs access with the resolved path on a worker, under the lock. The task owns its path and
// access, and holds a reference to this object, so none of them depends on the caller's frame
// staying alive.
template <class F>
auto PersistentDataIO::Access(std::string path, F access) {
    return RunOnWorker([self = Ref<PersistentDataIO>(this), path = std::move(path), access = std::move(access)] {
        const std::string resolved = ResolvePath(self->persistentDataPath_, path);
        const std::scoped_lock lock(self->lock_);
        return access(resolved);
    });
}

Task<std::optional<std::string>> PersistentDataIO::LoadText(std::string path) {
    return Access(path, [site = Log::Site::current()](const std::string& file) {
        auto text = TryRead(file, site);
        if (text) text = Util::ByteExtension::EncodeUTF8(*text);
        return text;
    });
}

Task<std::optional<std::string>> PersistentDataIO::LoadBytes(std::string path) {
    return Access(path, [site = Log::Site::current()](const std::string& file) { return TryRead(file, site); });
}

Task<> PersistentDataIO::WriteText(std::string path, std::string text) {
    // Decoding changes text that is not valid, so any difference throws before a file is touched.
    if (Util::ByteExtension::ToText(text) != text) throw FormatError("The text is not valid UTF-8.");
    co_await WriteBytes(path, text);
}

Task<> PersistentDataIO::WriteBytes(std::string path, std::string bytes) {
    return Access(path, [bytes = std::move(bytes)](const std::string& file) { Files::Write(file, bytes); });
}

Task<std::optional<std::string>> PersistentDataIO::LoadBytesAndWrite(std::string path, std::string otherPath,
                                                                     std::string otherBytes) {
    return Access(path,
                  [root = persistentDataPath_, otherPath = std::move(otherPath), otherBytes = std::move(otherBytes),
                   site = Log::Site::current()](const std::string& file) -> std::optional<std::string> {
                      std::error_code unreachable;
                      // Leaves before the second file is written, so a missing entry gets no note
                      // of access. With the error code, a path that cannot be examined counts as
                      // missing instead of throwing.
                      if (!fs::exists(file, unreachable)) return std::nullopt;
                      const std::string other = ResolvePath(root, otherPath);
                      auto bytes = TryRead(file, site);
                      // Happens even if the read failed; an error in this write reaches the caller
                      // in place of the bytes.
                      Files::Write(other, otherBytes);
                      return bytes;
                  });
}

// Handles the whole batch under one lock. The result has one place per write, in the same order,
// null where it succeeded: if only the second of three fails, only index 1 is set.
Task<std::vector<std::exception_ptr>> PersistentDataIO::WriteEach(std::vector<NotedWrite> writes) {
    return RunOnWorker([self = Ref<PersistentDataIO>(this), writes = std::move(writes)] {
        std::vector<std::exception_ptr> failures(writes.size());
        const std::scoped_lock lock(self->lock_);
        for (std::size_t i = 0; i < writes.size(); ++i) {
            try {
                Files::Write(ResolvePath(self->persistentDataPath_, writes[i].Path), writes[i].Bytes);
                // The note comes last, so a failed entry gets none; FileCache treats an entry
                // without a note as expired.
                Files::Write(ResolvePath(self->persistentDataPath_, writes[i].NotePath), writes[i].Note);
            } catch (...) {
                // Kept instead of thrown, so that the remaining writes still take place.
                failures[i] = std::current_exception();
            }
        }
        return failures;
    });
}

Task<std::optional<std::vector<FileInfo>>> PersistentDataIO::GetFiles(std::string folder,
                                                                      std::optional<std::string> pattern,
                                                                      SearchOption option) {
    return Access(folder, [pattern, option](const std::string& path) { return List(path, pattern, option); });
}

Task<std::optional<std::vector<std::string>>> PersistentDataIO::EnumerateFiles(std::string folder,
                                                                               std::optional<std::string> pattern,
                                                                               SearchOption option) {
    const auto files = co_await GetFiles(folder, pattern, option);
    if (!files) co_return std::nullopt;
    // These are paths below the resolved folder, and FileCache hands them back to Exists() and
    // Delete() as they are.
    co_return Lists::Select(*files, &FileInfo::FullName);
}

Task<> PersistentDataIO::Delete(std::string path) {
    return Access(path, [](const std::string& target) {
        DataMapper::StoreWriter::Discard(target);
        // A count of 0 means that nothing was there, which is an error here; DeleteAll() ignores
        // the count, so an absent root is fine.
        if (Files::RemoveAll(target) == 0) throw IoError("O arquivo '" + target + "' não existe.");
    });
}

Task<> PersistentDataIO::DeleteAll() {
    return Access(persistentDataPath_, [](const std::string& root) {
        DataMapper::StoreWriter::Discard(root);
        Files::RemoveAll(root);
    });
}

// Runs on the calling thread and waits for any access in progress, including a whole batch of
// WriteEach(). FileCache::Knows() spares the main thread that wait.
bool PersistentDataIO::Exists(const std::string& path) {
    const std::string resolved = ResolvePath(persistentDataPath_, path);
    const std::scoped_lock lock(lock_);
    std::error_code unreachable;
    return fs::exists(resolved, unreachable);
}

}  // namespace Velkor::Tamsel::Pellum
