/*
 * Counts the references to shared objects and frees them. A Cell can outlive its object: the last
 * strong count destroys the object and frees its memory, the last weak count frees the cell. While
 * a constructor runs, a Construction holds the first strong count and stands in a per-thread
 * chain, where CellOf finds it by address; Finish then hands that count over.
 */
#include "base/lifetime.h"

#include <atomic>

#include "base/errors.h"

namespace Velkor {
namespace {

std::atomic<std::size_t> liveObjects;
thread_local Detail::Construction* innermostConstruction = nullptr;

}  // namespace

std::size_t LiveObjectCount() {
    return liveObjects;
}

namespace Detail {

namespace {

void ReleaseWeak(Cell* cell) {
    if (cell && __atomic_sub_fetch(&cell->Weak, 1, __ATOMIC_ACQ_REL) == 0) delete cell;
}

void ReleaseStrong(Cell* cell) {
    if (!cell || __atomic_sub_fetch(&cell->Strong, 1, __ATOMIC_ACQ_REL) != 0) return;
    // Strong is already zero, so TryAcquire fails while the destructor runs. The share that the
    // strong references hold in Weak is given up last, which keeps the cell allocated even if the
    // destructor drops weak references to its own object.
    if (cell->Destroy) cell->Destroy(cell->Memory);
    operator delete(cell->Memory);
    --liveObjects;
    ReleaseWeak(cell);
}

}  // namespace

StrongCount::StrongCount(const StrongCount& other) : Cell_(other.Cell_) {
    if (Cell_) __atomic_add_fetch(&Cell_->Strong, 1, __ATOMIC_RELAXED);
}

StrongCount::StrongCount(StrongCount&& other) noexcept : Cell_(other.Cell_) {
    other.Cell_ = nullptr;
}

StrongCount& StrongCount::operator=(const StrongCount& other) {
    return *this = StrongCount(other);
}

StrongCount& StrongCount::operator=(StrongCount&& other) noexcept {
    // The old count ends up in taken and is released last, when Cell_ already holds the new value.
    StrongCount taken(std::move(other));
    std::swap(Cell_, taken.Cell_);
    return *this;
}

StrongCount::~StrongCount() {
    ReleaseStrong(Cell_);
}

StrongCount StrongCount::TryAcquire(Cell* cell) {
    StrongCount count;
    int seen = cell ? __atomic_load_n(&cell->Strong, __ATOMIC_RELAXED) : 0;
    while (seen != 0) {
        // A failed exchange loads the current count into seen, so the loop tests for zero again
        // and never revives a freed object.
        if (!__atomic_compare_exchange_n(&cell->Strong, &seen, seen + 1, true, __ATOMIC_ACQ_REL, __ATOMIC_RELAXED)) {
            continue;
        }
        count.Cell_ = cell;
        break;
    }
    return count;
}

WeakCount::WeakCount(Cell* cell) : Cell_(cell) {
    if (Cell_) __atomic_add_fetch(&Cell_->Weak, 1, __ATOMIC_RELAXED);
}

WeakCount::WeakCount(const WeakCount& other) : WeakCount(other.Cell_) {}

WeakCount& WeakCount::operator=(const WeakCount& other) {
    WeakCount copy(other);
    std::swap(Cell_, copy.Cell_);
    return *this;
}

WeakCount::~WeakCount() {
    ReleaseWeak(Cell_);
}

StrongCount WeakCount::Lock() const {
    return StrongCount::TryAcquire(Cell_);
}

Construction::Construction(std::size_t size) : Memory_(operator new(size)), Size_(size), Outer_(innermostConstruction) {
    Count_.Cell_ = new Cell{.Memory = Memory_};
    ++liveObjects;
    innermostConstruction = this;
}

Construction::~Construction() {
    innermostConstruction = Outer_;
    // Still holding the count means that the constructor threw: whatever it registered must never be called.
    MarkDestroyed(Count_.Cell_);
}

StrongCount Construction::Finish(void (*destroy)(void*)) {
    Count_.Cell_->Destroy = destroy;
    return std::move(Count_);
}

Cell* Construction::CellOf(const void* address) {
    const auto position = reinterpret_cast<std::uintptr_t>(address);
    for (const Construction* each = innermostConstruction; each; each = each->Outer_) {
        // The unsigned difference wraps for addresses below the block, so one comparison checks
        // both ends: for 40 bytes at 1000, 1039 matches, while 1040 and 990 don't.
        if (position - reinterpret_cast<std::uintptr_t>(each->Memory_) < each->Size_) return each->Count_.Cell_;
    }
    return nullptr;
}

void MarkDestroyed(Cell* cell) {
    if (cell) cell->Destroyed = true;
}

void ThrowNullReference() {
    throw NullReferenceError("A null or freed reference was used.");
}

void ThrowInvalidCast() {
    throw InvalidCastError("The object is not of the expected type.");
}

}  // namespace Detail
}  // namespace Velkor
