#include "base/heap.h"

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Velkor::Heap {
namespace {

/// Pictures, sounds and draw lists above this get pages of their own.
constexpr std::size_t LargeBlockBytes = std::size_t{1} << 20;
constexpr std::size_t MostFreeAtTheTopBytes = std::size_t{4} << 20;
/// The main thread's heap and one more, which the threads take in turns. Each thread would otherwise get one of its
/// own, up to eight for each processor, and each keeps what was freed in it for its own thread. Two let a worker
/// allocate while the main thread does.
constexpr int MostHeaps = 2;

/// Made as the program loads, before any thread of it can have taken a heap of its own.
[[maybe_unused]] const bool IsSet = (KeepLittleFree(), true);

}  // namespace

void KeepLittleFree() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(MostFreeAtTheTopBytes));
    mallopt(M_ARENA_MAX, MostHeaps);
#endif
}

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Velkor::Heap
