#pragma once

#include <optional>
#include <string>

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

private:
    Task<> NoteAccess(const std::string& path) const;
    Task<> PurgeIfExpired(std::string path);

    Ref<PersistentDataIO> persistentDataIO_;
    bool initialized_ = false;
};

using IFileCache = FileCache;

}  // namespace Velkor::Tamsel::Pellum
