#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "base/errors.h"
#include "base/lifetime.h"
#include "base/object.h"

namespace Velkor {

/// Shared ownership that may be null. Dereferencing null throws NullReferenceError.
/// Two references are equal when they lead to the same object, whatever their types.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object, Detail::StrongCount count) : Object_(object), Count_(std::move(count)) {}

    /// From a plain pointer to an Object, usually `this`.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : Ref(object, Detail::StrongCount::TryAcquire(object ? object->LifetimeCell() : nullptr)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other.Count()) {}

    T* Get() const { return Count_.GetCell() ? Object_ : nullptr; }
    T* operator->() const {
        if (!Count_.GetCell()) Detail::ThrowNullReference();
        return Object_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Count_.GetCell() != nullptr; }

    /// The same object as a U, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, Count_) : Ref<U>();
    }

    /// The same object as a U; throws InvalidCastError when it is something else. Null stays null.
    template <class U>
    Ref<U> Cast() const {
        Ref<U> cast = As<U>();
        if (*this && !cast) Detail::ThrowInvalidCast();
        return cast;
    }

    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Get()) != nullptr;
    }

    bool operator==(std::nullptr_t) const { return !Count_.GetCell(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Count_.GetCell() == other.Count().GetCell();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Count_.GetCell() == (other ? other->LifetimeCell() : nullptr);
    }

    const Detail::StrongCount& Count() const { return Count_; }

private:
    // Assigned in this order, since letting go of the count may free the object that holds the source.
    T* Object_ = nullptr;
    Detail::StrongCount Count_;
};

/// Makes a shared T, which need not be an Object.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    Detail::Construction construction(sizeof(T));
    T* object = new (construction.Memory()) T(std::forward<Args>(args)...);
    return {object, construction.Finish([](void* memory) { static_cast<T*>(memory)->~T(); })};
}

/// A reference that does not own: a back-pointer, a listener, a part of a scene. It tests false once the object has
/// been destroyed or freed, and throws NullReferenceError if it is used after the object's memory is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* object) : Count_(object ? object->LifetimeCell() : nullptr), Object_(object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Ref<U>& owner) : Count_(owner.Count().GetCell()), Object_(owner.Get()) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : Count_(other.Count()), Object_(other.Lock().Get()) {}

    /// Null once the object is destroyed.
    T* Get() const { return Count_.IsFreedOrDestroyed() ? nullptr : Object_; }
    T* operator->() const {
        if (Count_.IsFreed()) Detail::ThrowNullReference();
        return Object_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return !Count_.IsFreedOrDestroyed(); }

    /// Keeps the object's memory, destroyed or not; null once that is gone.
    Ref<T> Lock() const { return {Object_, Count_.Lock()}; }

    template <class U>
    Handle<U> As() const {
        return Lock().template As<U>();
    }

    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Get()) != nullptr;
    }

    bool operator==(std::nullptr_t) const { return Count_.IsFreedOrDestroyed(); }
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Count_.GetCell() == other.Count().GetCell();
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Count_.GetCell() == other.Count().GetCell();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Count_.GetCell() == (other ? other->LifetimeCell() : nullptr);
    }

    const Detail::WeakCount& Count() const { return Count_; }

private:
    Detail::WeakCount Count_;
    T* Object_ = nullptr;
};

/// A Handle by the name that suits objects outside a scene.
template <class T>
using Weak = Handle<T>;

}  // namespace Velkor

template <class T>
struct std::hash<Velkor::Ref<T>> {
    std::size_t operator()(const Velkor::Ref<T>& ref) const { return std::hash<void*>()(ref.Count().GetCell()); }
};

template <class T>
struct std::hash<Velkor::Handle<T>> {
    std::size_t operator()(const Velkor::Handle<T>& ref) const { return std::hash<void*>()(ref.Count().GetCell()); }
};
