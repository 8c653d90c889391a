#include "base/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace Velkor {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUILLO_SANITIZER_ALLOCATES
#endif
#endif

/// What these measure is the system's allocator. The address and thread sanitizers bring one of their own, which keeps
/// freed blocks aside to catch late uses.
class HeapTest : public testing::Test {
protected:
    void SetUp() override {
#ifdef QUILLO_SANITIZER_ALLOCATES
        GTEST_SKIP() << "The sanitizer's allocator stands in for the system's.";
#endif
    }
};

std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t residentPages = 0;
    statm >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

TEST_F(HeapTest, FreedPagesBelowTheTopOfTheHeapGoBackToTheSystem) {
    constexpr std::size_t BlockBytes = 1024;
    constexpr std::size_t Blocks = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t i = 0; i < Blocks; ++i) {
        blocks.emplace_back(new char[BlockBytes]);
        std::memset(blocks.back().get(), 1, BlockBytes);
    }
    // The last block keeps the heap from shrinking at its top, as what a running program holds does.
    for (std::size_t i = 0; i + 1 < Blocks; ++i) blocks[i].reset();
    const std::int64_t held = ResidentBytes();
    Heap::ReturnFreePages();
    EXPECT_LT(ResidentBytes(), held - static_cast<std::int64_t>(Blocks * BlockBytes / 2));
}

TEST_F(HeapTest, AThreadKeepsOnlyAFewMegabytesFreeEvenAfterFreeingALargeBlock) {
    Heap::KeepLittleFree();
    std::thread([] {
        constexpr std::size_t Megabyte = std::size_t{1} << 20;
        // Left to itself, the allocator would now keep up to twice this free at the top of the thread's heap.
        std::unique_ptr<char[]> large(new char[24 * Megabyte]);
        std::memset(large.get(), 1, 24 * Megabyte);
        large.reset();

        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t i = 0; i < 32 * Megabyte / (16 * 1024); ++i) {
            blocks.emplace_back(new char[16 * 1024]);
            std::memset(blocks.back().get(), 1, 16 * 1024);
        }
        const std::int64_t held = ResidentBytes();
        blocks.clear();
        EXPECT_LT(ResidentBytes(), held - static_cast<std::int64_t>(8 * Megabyte));
    }).join();
}

}  // namespace
}  // namespace Velkor
