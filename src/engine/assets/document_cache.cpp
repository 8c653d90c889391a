/*
 * Keeps parsed YAML documents by path and name, and parses one again when the file's stamp no
 * longer matches. Callers and the prefetch thread go through the same Fetch(), which marks an
 * entry as being parsed and releases the mutex meanwhile, so that different files can be parsed at
 * the same time but one entry by one thread only.
 */
#include "engine/assets/document_cache.h"

#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <system_error>

#include "base/errors.h"
#include "base/files.h"
#include "base/scope_guard.h"

namespace Velkor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".yaml";

}  // namespace

DocumentCache& DocumentCache::Shared() {
    static DocumentCache cache;
    return cache;
}

DocumentCache::~DocumentCache() {
    StopPrefetching();
}

DocumentCache::Stamp DocumentCache::StampOf(const fs::path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) {
        throw IoError("Cannot read " + path.string() + ": " + std::generic_category().message(errno));
    }
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

AssetNode DocumentCache::Get(const fs::path& path, const std::string& name) {
    AssetNode document;
    Fetch(path, name, true, document);
    return document;
}

bool DocumentCache::Fetch(const fs::path& path, const std::string& name, bool wait, AssetNode& document) {
    // Taken before reading: a change made while the file is read leaves an older stamp, and so a later read.
    const Stamp stamp = StampOf(path);
    std::unique_lock lock(Mutex_);
    // Entries of a map stay where they are.
    Entry& entry = Entries_[{path, name}];
    // A loop, because the condition is shared by all entries and a wake-up may concern another
    // file. If the other thread's parse failed, the entry is still not current and this caller
    // parses the file itself.
    while (entry.IsBeingParsed) {
        if (!wait) return false;
        Parsed_.wait(lock);
    }
    if (entry.IsReady && entry.ReadAs == stamp) {
        document = entry.Document;
        return true;
    }

    entry.IsBeingParsed = true;
    lock.unlock();
    // Also runs when reading or parsing throws, with the mutex not held; without it, those waiting
    // for this entry would never wake. A failed parse leaves the earlier document and its stamp as
    // they were.
    const ScopeGuard done([&] {
        if (!lock) lock.lock();
        entry.IsBeingParsed = false;
        Parsed_.notify_all();
    });
    document = AssetNode::Parse(Files::Read(path), name);
    lock.lock();
    entry.Document = document;
    entry.ReadAs = stamp;
    entry.IsReady = true;
    return true;
}

void DocumentCache::Prefetch(std::vector<fs::path> roots, std::vector<std::string> folders) {
    // Assigning to the jthread would stop the old thread only after the new one had started, and
    // both would run for a while.
    StopPrefetching();
    Prefetcher_ = std::jthread([this, roots = std::move(roots), folders = std::move(folders)](std::stop_token stop) {
        PrefetchAll(stop, roots, folders);
    });
}

void DocumentCache::StopPrefetching() {
    if (!Prefetcher_.joinable()) return;
    Prefetcher_.request_stop();
    Prefetcher_.join();
}

void DocumentCache::PrefetchAll(const std::stop_token& stop, const std::vector<fs::path>& roots,
                                const std::vector<std::string>& folders) {
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        for (const fs::path& root : roots) {
            // Whoever needs a file that is faulty, or a folder that went away meanwhile, reads it again and hears of
            // the fault then.
            try {
                std::error_code missing;
                for (const auto& file : fs::recursive_directory_iterator(root / folder, missing)) {
                    // Asked between files, so StopPrefetching() may have to wait for the file in
                    // hand to be parsed.
                    if (stop.stop_requested()) return;
                    if (file.path().extension() != Extension) continue;
                    const std::string name = file.path().lexically_relative(root).string();
                    // The roots are walked in order, so a name found in an earlier root hides the
                    // same name in later ones, even when the earlier file turns out faulty.
                    if (!seen.insert(name).second) continue;
                    try {
                        AssetNode ignored;
                        // Does not wait: a file that another thread is parsing will be in the
                        // cache without help.
                        Fetch(file.path(), name, false, ignored);
                    } catch (const std::exception&) {
                    }
                }
            } catch (const std::exception&) {
            }
        }
    }
}

}  // namespace Velkor
