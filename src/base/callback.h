#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "base/ref.h"

namespace Velkor {
namespace Detail {

/// Whom a callback belongs to, and which of the owner's methods it calls (all zero for a lambda).
struct CallbackOwner {
    WeakCount Owner;
    std::array<void*, 2> Method{};
};

template <class F>
struct Bound {
    F Function;
    CallbackOwner Identity;
};

template <class T, class M>
struct MethodCall {
    T* Target;
    M Method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((Target->*Method)(std::forward<Args>(args)...)) {
        return (Target->*Method)(std::forward<Args>(args)...);
    }
};

class CallbackBase {
public:
    /// True when something was assigned, even if its owner has gone since.
    explicit operator bool() const { return State_.GetCell() != nullptr; }
    bool IsOwnerGone() const;

protected:
    bool IsSame(const CallbackBase& other) const;

    StrongCount State_;
    void* Function_ = nullptr;
    CallbackOwner Identity_;
};

template <class F, class... Args>
concept CallableWithOrWithout = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

}  // namespace Detail

template <class Signature>
class Callback;

/// Something to call later. Made with Bind(), it holds its owner weakly, does nothing once the owner is destroyed
/// (giving a default value or a cancelled task), and equals any other callback of the same owner and method.
/// Made from a bare lambda it has no owner and equals only its copies: never capture `this` that way.
///
/// The target may leave out all the arguments, and a callback without a result discards the target's.
/// Calling an empty callback does nothing if it has no result, and throws NullReferenceError otherwise.
template <class R, class... Args>
class Callback<R(Args...)> : public Detail::CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <Detail::CallableWithOrWithout<Args...> F>
        requires(!std::is_same_v<F, Callback>)
    Callback(F function) {
        if constexpr (std::is_base_of_v<CallbackBase, F>) {
            if (!function) return;
        }
        Ref<F> state = New<F>(std::move(function));
        State_ = state.Count();
        Function_ = state.Get();
        Call_ = &Call<F>;
    }

    template <Detail::CallableWithOrWithout<Args...> F>
    Callback(Detail::Bound<F> bound) : Callback(std::move(bound.Function)) {
        Identity_ = bound.Identity;
    }

    R operator()(Args... args) const {
        if (!*this) {
            if constexpr (std::is_void_v<R>) return;
            Detail::ThrowNullReference();
        }
        if (IsOwnerGone()) return Nothing();
        // The call may drop the last reference to the owner, or overwrite this very callback.
        const Detail::StrongCount owner = Identity_.Owner.Lock();
        const Detail::StrongCount state = State_;
        return Call_(Function_, std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return IsSame(other); }

private:
    template <class F>
    static R Call(void* function, Args&&... args) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return static_cast<R>((*static_cast<F*>(function))(std::forward<Args>(args)...));
        } else {
            return static_cast<R>((*static_cast<F*>(function))());
        }
    }

    static R Nothing() {
        if constexpr (requires { R::Cancelled(); }) {
            return R::Cancelled();
        } else {
            return R();
        }
    }

    R (*Call_)(void*, Args&&...) = nullptr;
};

template <class... Args>
using Action = Callback<void(Args...)>;

/// Ties a method or a lambda to its owner: `Bind(this, &Tab::Refresh)`, `Bind(this, [this, row] { Select(row); })`.
template <class T, class F>
auto Bind(T* owner, F function) {
    Detail::CallbackOwner identity{Detail::WeakCount(owner->LifetimeCell())};
    if constexpr (std::is_member_function_pointer_v<F>) {
        static_assert(sizeof(F) == sizeof(identity.Method));
        std::memcpy(identity.Method.data(), &function, sizeof(F));
        return Detail::Bound<Detail::MethodCall<T, F>>{{owner, function}, identity};
    } else {
        return Detail::Bound<F>{std::move(function), identity};
    }
}

template <class T, class F>
auto Bind(const Ref<T>& owner, F function) {
    return Bind(&*owner, std::move(function));
}

template <class T, class F>
auto Bind(const Handle<T>& owner, F function) {
    return Bind(&*owner, std::move(function));
}

}  // namespace Velkor
