#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "base/cancellation.h"
#include "base/ref.h"

namespace Velkor {

template <class T = void>
class Task;

namespace Detail {

/// The outcome of a task and who waits for it. Main thread only.
class TaskCore {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    ~TaskCore();

    bool IsDone() const { return Done_; }
    const std::exception_ptr& Failure() const { return Failure_; }

    void SetFailure(std::exception_ptr failure);
    /// Marks the task done and resumes its awaiters, in the order in which they came.
    void Finish();
    void WhenDone(Action<> continuation);
    void ResumeWhenDone(std::coroutine_handle<> awaiter);
    /// Throws the failure, if any, which then counts as seen.
    void Observe();

private:
    bool Done_ = false;
    bool Observed_ = false;
    std::exception_ptr Failure_;
    std::vector<Action<>> Continuations_;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<T> Value;
};

template <>
struct TaskState<void> : TaskCore {};

/// What all tasks share, whatever their result.
class TaskBase {
public:
    /// False for a default-constructed task, which stands for no operation at all and throws when awaited.
    explicit operator bool() const { return static_cast<bool>(Core_); }

    bool IsCompleted() const;
    bool IsCancelled() const;

    /// Calls back when the task has ended in any way, or at once if it has.
    void WhenDone(Action<> continuation) const;

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiter) const;

protected:
    TaskCore& FinishedCore() const;

    Ref<TaskCore> Core_;
};

class CompletionSourceBase {
public:
    bool IsCompleted() const;
    bool TrySetException(std::exception_ptr failure) const;
    bool TrySetCancelled() const;

    /// Ends the task as cancelled with the token. A source that an object holds while awaiting it should follow that
    /// object's DestroyToken(), or the two keep each other alive.
    void CancelWith(const CancellationToken& token) const;

    struct Pending;

protected:
    explicit CompletionSourceBase(Ref<TaskCore> core);
    Ref<TaskCore> Core() const;

private:
    Ref<Pending> Pending_;
};

class PromiseCore {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception();

protected:
    StrongCount Owner_;
    Ref<TaskCore> Core_;
};

template <class T>
struct PromiseResult : PromiseCore {
    template <class U = T>
    void return_value(U&& value) {
        static_cast<TaskState<T>&>(*Core_).Value = static_cast<T>(std::forward<U>(value));
    }
};

template <>
struct PromiseResult<void> : PromiseCore {
    void return_void() {}
};

template <class T>
struct Promise : PromiseResult<T> {
    Promise() = default;

    template <class... Rest>
    explicit Promise(const Object& owner, const Rest&...) {
        this->Owner_ = StrongCount::TryAcquire(owner.LifetimeCell());
    }

    Task<T> get_return_object() {
        const Ref<TaskState<T>> state = New<TaskState<T>>();
        this->Core_ = state;
        return Task<T>(state);
    }
};

template <class T>
constexpr bool IsBorrowed = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class C>
constexpr bool IsBorrowed<std::basic_string_view<C>> = true;
template <class E, std::size_t N>
constexpr bool IsBorrowed<std::span<E, N>> = true;
template <class E>
constexpr bool IsBorrowed<std::initializer_list<E>> = true;

template <class T>
constexpr bool CanBeKeptAlive = false;
template <class T>
constexpr bool CanBeKeptAlive<T&> = std::is_base_of_v<Object, T>;

/// Whether a coroutine with these parameters (for a member, `*this` comes first) owns all that it may use after a wait.
template <class... Parameters>
constexpr bool OwnsItsParameters = true;
template <class First, class... Rest>
constexpr bool OwnsItsParameters<First, Rest...> =
    (!IsBorrowed<First> || CanBeKeptAlive<First>) && (!IsBorrowed<Rest> && ...);

}  // namespace Detail

/// The result of an asynchronous operation, and the return type of coroutines. A coroutine starts at once, goes on in
/// the same call when it awaits something finished, and resumes on the main thread. A task may be copied, awaited by
/// many, or dropped: a failure that nobody has seen is then logged, unless it is a cancellation.
///
/// A member coroutine keeps its Object's memory alive. Parameters must be passed by value.
template <class T>
class Task : public Detail::TaskBase {
public:
    Task() = default;
    explicit Task(const Ref<Detail::TaskCore>& core) { Core_ = core; }

    /// The result of a finished task; throws its failure, or InvalidOperationError while it runs.
    T Result() const {
        [[maybe_unused]] Detail::TaskCore& core = FinishedCore();
        if constexpr (!std::is_void_v<T>) return *static_cast<Detail::TaskState<T>&>(core).Value;
    }

    T await_resume() const { return Result(); }

    /// Any task can stand where only its end matters.
    template <class U>
        requires(std::is_void_v<U> && !std::is_void_v<T>)
    operator Task<U>() const {
        return Task<U>(Core_);
    }

    static Task Failed(std::exception_ptr failure) {
        const Ref<Detail::TaskCore> core = New<Detail::TaskState<T>>();
        core->SetFailure(std::move(failure));
        core->Finish();
        return Task(core);
    }

    static Task Cancelled() { return Failed(std::make_exception_ptr(CancelledError())); }
};

/// Ends a task by hand; its awaiters resume inside that call. Copies share one task, which ends as cancelled when the
/// last copy is dropped. Main thread only.
template <class T = void>
class TaskCompletionSource : public Detail::CompletionSourceBase {
public:
    TaskCompletionSource() : CompletionSourceBase(New<Detail::TaskState<T>>()) {}
    explicit TaskCompletionSource(const CancellationToken& token) : TaskCompletionSource() { CancelWith(token); }

    Task<T> GetTask() const { return Task<T>(Core()); }

    /// Takes the result, or nothing for a Task<>. False when the task had already ended.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
        const Ref<Detail::TaskCore> core = Core();
        if (core->IsDone()) return false;
        if constexpr (!std::is_void_v<T>) {
            static_cast<Detail::TaskState<T>&>(*core).Value.emplace(std::forward<Value>(value)...);
        }
        core->Finish();
        return true;
    }

    /// A callback that ends the task, for awaiting an operation that reports by callback.
    auto Completer() const {
        if constexpr (std::is_void_v<T>) {
            return Action<>([source = *this] { source.TrySetResult(); });
        } else {
            return Action<T>([source = *this](T value) { source.TrySetResult(std::move(value)); });
        }
    }
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T value) {
    const TaskCompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}

/// Ends when all have ended, with the first failure among them if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends every completion source that is still open as cancelled, so that all suspended coroutines unwind.
void CancelPendingTasks();

}  // namespace Velkor

template <class T, class... Parameters>
struct std::coroutine_traits<Velkor::Task<T>, Parameters...> {
    static_assert(Velkor::Detail::OwnsItsParameters<Parameters...>,
                  "A coroutine takes its parameters by value (no references, pointers or views), is not a lambda, and "
                  "is a member only of a class that derives from Object.");
    using promise_type = Velkor::Detail::Promise<T>;
};
