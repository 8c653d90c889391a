#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Velkor {

/// An optional value kept on the heap, for a record of many parts of which few are ever set: an absent part takes the
/// room of a pointer rather than that of its value. Copies copy the value. It is used as `std::optional` is, and its
/// members are named alike.
template <class T>
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullopt_t) {}
    Boxed(const Boxed& other) : Value_(other ? std::make_unique<T>(*other) : nullptr) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other) {
        if (!other) {
            Value_.reset();
        } else if (Value_) {
            *Value_ = *other;
        } else {
            Value_ = std::make_unique<T>(*other);
        }
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;
    Boxed& operator=(std::nullopt_t) {
        Value_.reset();
        return *this;
    }
    ~Boxed() = default;

    template <class... Arguments>
    T& emplace(Arguments&&... arguments) {
        Value_ = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return *Value_;
    }
    void reset() { Value_.reset(); }

    bool has_value() const { return Value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    T& operator*() { return *Value_; }
    const T& operator*() const { return *Value_; }
    T* operator->() { return Value_.get(); }
    const T* operator->() const { return Value_.get(); }

private:
    std::unique_ptr<T> Value_;
};

}  // namespace Velkor
