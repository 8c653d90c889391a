#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "base/task.h"

namespace Velkor::Tamsel::Pellum {

class PersistentDataIO;

/// Keeps downloads between runs, and forgets those that nobody has asked for in 30 days. A key is a file name.
class FileCache : public virtual Object {
public:
    explicit FileCache(Ref<PersistentDataIO> persistentDataIO) : persistentDataIO_(std::move(persistentDataIO)) {}

    /// Purges the expired entries. Get() fails until this has succeeded.
    Task<> Initialize();

    Task<std::optional<std::string>> Get(std::string key);
    Task<> Set(std::string key, std::string bytes);
    bool Exists(const std::string& key) const;
    /// Whether the entry was there when the cache was initialized or has been set since, without asking the disk, which
    /// another thread may be holding. An entry deleted behind the cache's back still counts: Get() then finds nothing.
    bool Knows(const std::string& key) const { return known_.contains(key); }

private:
    Task<> PurgeIfExpired(std::string path);

    Ref<PersistentDataIO> persistentDataIO_;
    bool initialized_ = false;
    std::unordered_set<std::string> known_;
};

using IFileCache = FileCache;

}  // namespace Velkor::Tamsel::Pellum
