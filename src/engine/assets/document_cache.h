#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/asset_node.h"

namespace Velkor {

/// The parsed asset files of the process, shared by the stages that come one after another. A file is parsed again
/// when its size or time of change differs from what it had when it was read. A thread of its own can parse the files
/// ahead of need, so that a screen that opens later finds its documents ready. Internal to the assets.
class DocumentCache {
public:
    static DocumentCache& Shared();

    DocumentCache() = default;
    DocumentCache(const DocumentCache&) = delete;
    DocumentCache& operator=(const DocumentCache&) = delete;
    ~DocumentCache();

    /// The document of the file at `path`, which its locations call `name`. Waits when the file is being parsed ahead.
    /// Throws AssetError on bad syntax and IoError when it cannot be read.
    AssetNode Get(const std::filesystem::path& path, const std::string& name);

    /// Parses the YAML files under these folders of the roots, a file from the first root that has it, on the thread
    /// of the cache, in the order of the folders. Replaces what an earlier call left to do.
    void Prefetch(std::vector<std::filesystem::path> roots, std::vector<std::string> folders);
    /// Returns once the thread has stopped, with what it has parsed so far kept.
    void StopPrefetching();

private:
    /// What tells a file's versions apart without reading it. A file written whole is a new file, which the clock
    /// alone may not show when it is written twice within one tick.
    struct Stamp {
        std::uint64_t File = 0;
        std::int64_t Size = 0;
        std::int64_t ChangedSeconds = 0;
        std::int64_t ChangedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

    struct Entry {
        AssetNode Document;
        Stamp ReadAs;
        bool IsReady = false;
        bool IsBeingParsed = false;
    };

    using Key = std::pair<std::filesystem::path, std::string>;

    static Stamp StampOf(const std::filesystem::path& path);
    /// False when the file is being parsed elsewhere and `wait` is false.
    bool Fetch(const std::filesystem::path& path, const std::string& name, bool wait, AssetNode& document);
    void PrefetchAll(const std::stop_token& stop, const std::vector<std::filesystem::path>& roots,
                     const std::vector<std::string>& folders);

    std::mutex Mutex_;
    std::condition_variable Parsed_;
    std::map<Key, Entry> Entries_;
    std::jthread Prefetcher_;
};

}  // namespace Velkor
