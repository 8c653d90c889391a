#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/task.h"

namespace Velkor::Tamsel::Pellum {

class PersistentDataIO;

/// Keeps downloads between runs, and forgets those that nobody has asked for in 30 days. A key is a file name.
class FileCache : public virtual Object {
public:
    explicit FileCache(Ref<PersistentDataIO> persistentDataIO);
    ~FileCache() override;

    /// Purges the expired entries. Get() fails until this has succeeded.
    Task<> Initialize();

    Task<std::optional<std::string>> Get(std::string key);
    /// Entries set together, as the pictures of a list that arrive in one frame, are written together.
    Task<> Set(std::string key, std::string bytes);
    bool Exists(const std::string& key) const;
    /// Whether the entry was there when the cache was initialized or has been set since, without asking the disk, which
    /// another thread may be holding. An entry deleted behind the cache's back still counts: Get() then finds nothing.
    bool Knows(const std::string& key) const { return known_.contains(key); }

private:
    struct PendingWrite;

    Task<> PurgeIfExpired(std::string path);
    /// Writes what has been set since the last time, in one access.
    Task<> WritePending();

    Ref<PersistentDataIO> persistentDataIO_;
    bool initialized_ = false;
    std::unordered_set<std::string> known_;
    std::vector<PendingWrite> pending_;
};

using IFileCache = FileCache;

}  // namespace Velkor::Tamsel::Pellum
