#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace Velkor {

/// How many objects made by New() are alive, for finding leaks.
std::size_t LiveObjectCount();

/// Counts the instances of one class while they live, for finding leaks. The class holds one as a member:
/// `[[no_unique_address]] LiveCount<Texture> Counted_;`
template <class Counted>
class LiveCount {
public:
    LiveCount() noexcept { Count_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) noexcept : LiveCount() {}
    LiveCount& operator=(const LiveCount&) noexcept { return *this; }
    ~LiveCount() { Count_.fetch_sub(1, std::memory_order_relaxed); }

    static std::size_t Now() { return Count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<std::size_t> Count_;
};

/// The counting beneath Ref, Weak and Handle. It knows nothing of types, so those work on forward-declared classes.
namespace Detail {

// The counts use the compiler's atomic operations directly: std::atomic is several calls deep in unoptimised builds,
// and every use of a reference passes through here. The cell is known here so that the checks that every use of a
// handle makes are inlined where it is used.
struct Cell {
    int Strong = 1;
    int Weak = 1;  ///< The strong references count as one together.
    bool Destroyed = false;
    void* Memory = nullptr;
    void (*Destroy)(void*) = nullptr;  ///< Null until the constructor has succeeded.
};

class StrongCount {
public:
    StrongCount() = default;
    StrongCount(const StrongCount& other);
    StrongCount(StrongCount&& other) noexcept;
    StrongCount& operator=(const StrongCount& other);
    StrongCount& operator=(StrongCount&& other) noexcept;
    ~StrongCount();

    /// Empty when the cell's object has been freed.
    static StrongCount TryAcquire(Cell* cell);

    Cell* GetCell() const { return Cell_; }

private:
    friend class Construction;
    Cell* Cell_ = nullptr;
};

class WeakCount {
public:
    WeakCount() = default;
    explicit WeakCount(Cell* cell);
    WeakCount(const WeakCount& other);
    WeakCount& operator=(const WeakCount& other);
    ~WeakCount();

    Cell* GetCell() const { return Cell_; }
    StrongCount Lock() const;
    bool IsFreed() const { return !Cell_ || __atomic_load_n(&Cell_->Strong, __ATOMIC_ACQUIRE) == 0; }
    bool IsFreedOrDestroyed() const { return IsFreed() || Cell_->Destroyed; }

private:
    Cell* Cell_ = nullptr;
};

/// The memory and counts of an object while its constructor runs, so that it can already hand out references to itself.
class Construction {
public:
    explicit Construction(std::size_t size);
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();

    void* Memory() const { return Memory_; }
    StrongCount Finish(void (*destroy)(void*));

    /// The cell of the object being constructed at this address on this thread, if any.
    static Cell* CellOf(const void* address);

private:
    void* Memory_;
    std::size_t Size_;
    StrongCount Count_;
    Construction* Outer_;
};

inline bool IsDestroyed(const Cell* cell) {
    return cell && cell->Destroyed;
}
void MarkDestroyed(Cell* cell);

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowInvalidCast();

}  // namespace Detail
}  // namespace Velkor
