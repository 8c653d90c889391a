#include "tamsel/data_mapper/store_writer.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

#include "base/logging.h"

namespace Velkor::Tamsel::DataMapper::StoreWriter {
namespace {

bool IsIn(std::string_view file, std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    return file == folder || (file.starts_with(folder) && file.substr(folder.size()).starts_with('/'));
}

struct Rewrite {
    std::string File;
    std::uint64_t Number = 0;
    std::function<void(const std::string&)> Write;
};

struct Content {
    std::string Text;
    /// Of the last rewrite that was queued with it.
    std::uint64_t Number = 0;
};

/// The queue and its thread. A forked child has neither the parent's thread nor a safe copy of its locks, so it
/// makes a writer of its own.
class Writer {
public:
    Writer() : thread_([this] { Run(); }) {}

    std::optional<std::string> Pending(const std::string& file) {
        const std::scoped_lock lock(mutex_);
        const auto found = pending_.find(file);
        if (found == pending_.end()) return std::nullopt;
        return found->second.Text;
    }

    void Write(const std::string& file, std::string content, std::function<void(const std::string&)> write) {
        {
            const std::scoped_lock lock(mutex_);
            const std::uint64_t number = ++queued_;
            pending_[file] = {std::move(content), number};
            queue_.push_back({file, number, std::move(write)});
        }
        changed_.notify_all();
    }

    void WriteNow(const std::string& file, std::string content, const std::function<void(const std::string&)>& write) {
        std::unique_lock lock(mutex_);
        const std::uint64_t number = ++queued_;
        // What a failed rewrite left to stand in for the file keeps doing so if this one fails too.
        std::optional<Content> before;
        if (const auto found = pending_.find(file); found != pending_.end()) before = found->second;
        // From here on, a rewrite of the file still queued is left out, as for any later one.
        pending_[file] = {content, number};
        changed_.wait(lock, [&] { return !HasBefore(number); });
        const auto mine = pending_.find(file);
        if (mine == pending_.end() || mine->second.Number != number) {
            // The store was wiped while the rewrite waited its turn, or a later one carries its content.
            ++done_;
            changed_.notify_all();
            return;
        }
        busy_.insert(file);
        lock.unlock();
        std::exception_ptr failure;
        try {
            write(content);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        busy_.erase(busy_.find(file));
        const auto still = pending_.find(file);
        if (still != pending_.end() && still->second.Number == number) {
            if (failure && before) {
                still->second = std::move(*before);
            } else {
                pending_.erase(still);
            }
        }
        ++done_;
        changed_.notify_all();
        if (failure) std::rethrow_exception(failure);
    }

    void Flush() {
        std::unique_lock lock(mutex_);
        const std::uint64_t target = queued_;
        changed_.wait(lock, [&] { return done_ >= target; });
    }

    void Discard(const std::string& folder) {
        std::unique_lock lock(mutex_);
        const auto inFolder = [&](const std::string& file) { return IsIn(file, folder); };
        std::erase_if(queue_, [&](const Rewrite& rewrite) {
            if (!inFolder(rewrite.File)) return false;
            pending_.erase(rewrite.File);
            ++done_;
            return true;
        });
        changed_.wait(lock, [&] { return std::ranges::none_of(busy_, inFolder); });
        std::erase_if(pending_, [&](const auto& entry) { return inFolder(entry.first); });
        changed_.notify_all();
    }

private:
    /// Whether a rewrite numbered below `number` is still queued or under way.
    bool HasBefore(std::uint64_t number) const {
        const bool queued =
            std::ranges::any_of(queue_, [&](const Rewrite& rewrite) { return rewrite.Number < number; });
        return queued || (taking_ && *taking_ < number);
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return !queue_.empty(); });
            Rewrite rewrite = std::move(queue_.front());
            queue_.pop_front();
            const auto content = pending_.find(rewrite.File);
            // A later rewrite of the same file carries all of this one's content.
            if (content != pending_.end() && content->second.Number == rewrite.Number) {
                const std::string text = content->second.Text;
                busy_.insert(rewrite.File);
                taking_ = rewrite.Number;
                lock.unlock();
                const bool written = Take(rewrite, text);
                lock.lock();
                busy_.erase(busy_.find(rewrite.File));
                taking_.reset();
                const auto still = pending_.find(rewrite.File);
                if (written && still != pending_.end() && still->second.Number == rewrite.Number) pending_.erase(still);
            }
            ++done_;
            changed_.notify_all();
        }
    }

    static bool Take(const Rewrite& rewrite, const std::string& text) {
        try {
            rewrite.Write(text);
            return true;
        } catch (const std::exception& error) {
            Log::E("StoreWriter", error, rewrite.File);
            return false;
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Rewrite> queue_;
    std::map<std::string, Content> pending_;
    /// The files being rewritten, by the writer's thread or by callers of WriteNow.
    std::multiset<std::string> busy_;
    /// The number of the rewrite that the writer's thread is taking to the disk.
    std::optional<std::uint64_t> taking_;
    std::uint64_t queued_ = 0;
    std::uint64_t done_ = 0;
    std::thread thread_;
};

std::mutex writerMutex;
pid_t writerProcess = 0;
Writer* writer = nullptr;

Writer& Current() {
    const std::scoped_lock lock(writerMutex);
    if (writer && writerProcess == getpid()) return *writer;
    // Never destroyed: stores that close as the program ends still wait for it. A forked child leaves its parent's
    // writer alone, since the thread of that one is not in the child.
    writer = new Writer();
    writerProcess = getpid();
    static const bool flushesAtExit = (std::atexit([] { Flush(); }), true);
    (void)flushesAtExit;
    return *writer;
}

}  // namespace

std::optional<std::string> Pending(const std::string& file) {
    return Current().Pending(file);
}

void Write(const std::string& file, std::string content, std::function<void(const std::string&)> write) {
    Current().Write(file, std::move(content), std::move(write));
}

void WriteNow(const std::string& file, std::string content, std::function<void(const std::string&)> write) {
    Current().WriteNow(file, std::move(content), write);
}

void Flush() {
    Current().Flush();
}

void Discard(const std::string& folder) {
    Current().Discard(folder);
}

}  // namespace Velkor::Tamsel::DataMapper::StoreWriter
