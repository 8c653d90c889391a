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

}  // namespace

void KeepLittleFree() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(MostFreeAtTheTopBytes));
#endif
}

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Velkor::Heap
