#include "tamsel/pellum/file_cache.h"

#include <filesystem>

#include "base/date_time.h"
#include "base/strings.h"
#include "base/threads.h"
#include "tamsel/pellum/persistent_data_io.h"

namespace Velkor::Tamsel::Pellum {
namespace {

constexpr const char* Folder = "cache/files";
/// Names the file beside an entry that holds the time of its last access, in UTC ticks.
constexpr const char* CompanionSuffix = "-cache";
constexpr TimeSpan Expiry = TimeSpan::FromDays(30);

std::string PathOf(const std::string& key) {
    return std::string(Folder) + "/" + key;
}

std::string AccessNote() {
    return std::to_string(DateTime::UtcNow().Ticks());
}

bool IsFresh(const std::optional<std::string>& lastAccess) {
    const auto ticks = lastAccess ? Strings::ParseLong(Strings::Trim(*lastAccess)) : std::nullopt;
    return ticks && *ticks >= (DateTime::UtcNow() - Expiry).Ticks() && *ticks <= DateTime::MaxValue().Ticks();
}

}  // namespace

Task<> FileCache::Initialize() {
    const auto paths = co_await persistentDataIO_->EnumerateFiles(Folder);
    std::vector<Task<>> checks;
    for (const std::string& path : paths.value_or(std::vector<std::string>())) {
        if (!path.ends_with(CompanionSuffix)) checks.push_back(PurgeIfExpired(path));
    }
    co_await WhenAll(checks);
    initialized_ = true;
}

// An entry and its note of access are touched in one go, so that neither waits on the main thread for the other.
Task<std::optional<std::string>> FileCache::Get(std::string key) {
    if (!initialized_) throw InvalidOperationError("FileCache not initialized");
    const std::string path = PathOf(key);
    co_return co_await persistentDataIO_->LoadBytesAndWrite(path, path + CompanionSuffix, AccessNote());
}

struct FileCache::PendingWrite {
    PersistentDataIO::NotedWrite Write;
    TaskCompletionSource<> Written;
};

FileCache::FileCache(Ref<PersistentDataIO> persistentDataIO) : persistentDataIO_(std::move(persistentDataIO)) {}

FileCache::~FileCache() = default;

Task<> FileCache::Set(std::string key, std::string bytes) {
    const std::string path = PathOf(key);
    const TaskCompletionSource<> written;
    pending_.push_back({{path, std::move(bytes), path + CompanionSuffix, AccessNote()}, written});
    // After what is already queued, which brings the other entries that arrived with this one.
    if (pending_.size() == 1) MainThread::Post([self = Ref<FileCache>(this)] { self->WritePending(); });
    co_await written.GetTask();
    known_.insert(std::move(key));
}

Task<> FileCache::WritePending() {
    std::vector<PendingWrite> pending = std::exchange(pending_, {});
    std::vector<PersistentDataIO::NotedWrite> writes;
    writes.reserve(pending.size());
    for (PendingWrite& each : pending) writes.push_back(std::move(each.Write));
    std::vector<std::exception_ptr> failures;
    try {
        failures = co_await persistentDataIO_->WriteEach(std::move(writes));
    } catch (...) {
        failures.assign(pending.size(), std::current_exception());
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (failures[i]) {
            pending[i].Written.TrySetException(failures[i]);
        } else {
            pending[i].Written.TrySetResult();
        }
    }
}

bool FileCache::Exists(const std::string& key) const {
    return persistentDataIO_->Exists(PathOf(key));
}

Task<> FileCache::PurgeIfExpired(std::string path) {
    const std::string companion = path + CompanionSuffix;
    // An entry without its note of access was cut short before the note was written: it is stale, not unreadable.
    if (persistentDataIO_->Exists(companion) && IsFresh(co_await persistentDataIO_->LoadText(companion))) {
        known_.insert(std::filesystem::path(path).filename());
        co_return;
    }
    for (const std::string& file : {path, companion}) {
        if (persistentDataIO_->Exists(file)) co_await persistentDataIO_->Delete(file);
    }
}

}  // namespace Velkor::Tamsel::Pellum
