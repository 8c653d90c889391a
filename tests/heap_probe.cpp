// Measures how much of the memory that a program frees the heap hands back to the system. It is a program of its own,
// built without sanitizers, since theirs replace the system's allocator, and with it what is measured here.
//
// heap_probe MEASUREMENT prints three numbers: the resident bytes while the memory was held, those left once it was
// freed, and how many bytes were freed.

#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "base/heap.h"

namespace {

using Velkor::Heap::KeepLittleFree;
using Velkor::Heap::ReturnFreePages;

constexpr std::size_t Megabyte = std::size_t{1} << 20;

struct Measured {
    std::int64_t Held = 0;
    std::int64_t Left = 0;
    std::size_t Freed = 0;
};

std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t residentPages = 0;
    statm >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::unique_ptr<char[]> Touched(std::size_t bytes) {
    std::unique_ptr<char[]> block(new char[bytes]);
    std::memset(block.get(), 1, bytes);
    return block;
}

/// Many small blocks freed under one that stays, as what a running program holds keeps the heap from shrinking at its
/// top, then handed back on purpose.
Measured FreedBelowTheTop() {
    constexpr std::size_t BlockBytes = 1024;
    constexpr std::size_t Blocks = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < Blocks; ++i) blocks.push_back(Touched(BlockBytes));
    for (std::size_t i = 0; i + 1 < Blocks; ++i) blocks[i].reset();
    Measured measured{.Held = ResidentBytes(), .Freed = (Blocks - 1) * BlockBytes};
    ReturnFreePages();
    measured.Left = ResidentBytes();
    return measured;
}

/// Small blocks freed at the top of a thread's heap after a large block was: left to itself, the allocator would now
/// keep up to twice the large block free there.
Measured FreedAtTheTopAfterALargeBlock() {
    Measured measured;
    std::thread([&] {
        Touched(24 * Megabyte).reset();
        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t i = 0; i < 32 * Megabyte / (16 * 1024); ++i) blocks.push_back(Touched(16 * 1024));
        measured.Held = ResidentBytes();
        measured.Freed = 32 * Megabyte;
        blocks.clear();
        measured.Left = ResidentBytes();
    }).join();
    return measured;
}

/// Threads that each free what they used while the others live on, as the game's workers, its raster thread and the
/// driver's threads do: what one freed serves the next, rather than staying with a thread that no longer needs it.
Measured FreedByThreadsThatLiveOn() {
    constexpr int Threads = 8;
    constexpr std::size_t BlockBytes = 4 * 1024;
    constexpr std::size_t Blocks = 4 * Megabyte / BlockBytes;
    std::vector<std::unique_ptr<char[]>> pins(Threads);
    std::vector<std::jthread> living;
    std::mutex mutex;
    std::condition_variable ended;
    bool isOver = false;
    Measured measured{.Held = ResidentBytes(), .Freed = Threads * Blocks * BlockBytes};
    for (int thread = 0; thread < Threads; ++thread) {
        std::promise<void> done;
        std::future<void> isDone = done.get_future();
        living.emplace_back([&, thread, done = std::move(done)]() mutable {
            std::vector<std::unique_ptr<char[]>> blocks;
            for (std::size_t i = 0; i < Blocks; ++i) blocks.push_back(Touched(BlockBytes));
            // Above what it frees, so that the heap cannot shrink at its top.
            pins[thread] = Touched(64);
            blocks.clear();
            done.set_value();
            std::unique_lock lock(mutex);
            ended.wait(lock, [&] { return isOver; });
        });
        isDone.wait();
    }
    measured.Left = ResidentBytes();
    {
        const std::lock_guard lock(mutex);
        isOver = true;
    }
    ended.notify_all();
    return measured;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view measurement = argc == 2 ? argv[1] : "";
    // As the program does when it starts.
    KeepLittleFree();
    Measured measured;
    if (measurement == "below-the-top") {
        measured = FreedBelowTheTop();
    } else if (measurement == "top-after-a-large-block") {
        measured = FreedAtTheTopAfterALargeBlock();
    } else if (measurement == "by-threads-that-live-on") {
        measured = FreedByThreadsThatLiveOn();
    } else {
        std::fprintf(stderr, "usage: heap_probe below-the-top | top-after-a-large-block | by-threads-that-live-on\n");
        return 2;
    }
    std::printf("%lld %lld %zu\n", static_cast<long long>(measured.Held), static_cast<long long>(measured.Left),
                measured.Freed);
    return 0;
}
