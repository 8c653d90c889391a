#include "base/threads.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/logging.h"

namespace Velkor {
namespace {

constexpr int WorkerCount = 4;
/// How often a settling that may give way to a virtual clock asks whether it should.
constexpr std::chrono::milliseconds ClockCheckInterval(10);

struct MainQueue {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<Action<>> Actions;
    /// Whether Actions holds any, set and cleared under the lock, so that the main thread can see an empty queue
    /// without taking the lock: it looks several times in every frame. A post that it misses so is one that came a
    /// moment later.
    std::atomic<bool> HasActions = false;
    int BackgroundCount = 0;
    /// Counts the posts, for the main thread to sleep on between frames. A condition variable would take the queue's
    /// lock again as it wakes, marked as contended, and so end every frame's wait with a second system call.
    std::atomic<std::uint32_t> Posts = 0;
    /// Whether the main thread sleeps on Posts, or is about to: only then does a post wake it.
    std::atomic<bool> Sleeping = false;
};

/// Never freed: other threads may still post while the process exits.
MainQueue& Queue() {
    static auto* queue = new MainQueue;
    return *queue;
}

class WorkerPool {
public:
    WorkerPool() {
        for (int i = 0; i < WorkerCount; ++i) Threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Add(Action<> work) {
        const std::lock_guard lock(Mutex_);
        Jobs_.push_back({std::make_unique<BackgroundWork>(), std::move(work)});
        HasJobs_.notify_one();
    }

private:
    /// A job's claim to being under way outlives all that the job holds, itself included: one who waits for no work to
    /// be left and then counts the live objects must not find the job's on their way out.
    struct Job {
        std::unique_ptr<BackgroundWork> Busy;
        Action<> Work;
    };

    void Serve(const std::stop_token& stop) {
        while (std::optional<Job> job = Take(stop)) {
            job->Work();
            job->Work = nullptr;
        }
    }

    std::optional<Job> Take(const std::stop_token& stop) {
        std::unique_lock lock(Mutex_);
        if (!HasJobs_.wait(lock, stop, [this] { return !Jobs_.empty(); })) return std::nullopt;
        Job job = std::move(Jobs_.front());
        Jobs_.pop_front();
        return job;
    }

    std::mutex Mutex_;
    std::condition_variable_any HasJobs_;
    std::deque<Job> Jobs_;
    std::vector<std::jthread> Threads_;
};

/// Only the main thread drains, so only it touches this.
std::chrono::nanoseconds postedWork{};

bool HasActions(MainQueue& queue) {
    return queue.HasActions.load();
}

/// Sleeps while the posts still number `seen`, until the time on the steady clock, which is the system's monotonic one.
void SleepOnPosts(MainQueue& queue, std::uint32_t seen, std::chrono::steady_clock::time_point deadline) {
    const auto sinceEpoch = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    const timespec until{.tv_sec = seconds.count(),
                         .tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count()};
    // Ends early when interrupted, woken or the count has moved on, and the caller looks again.
    syscall(SYS_futex, &queue.Posts, FUTEX_WAIT_BITSET_PRIVATE, seen, &until, nullptr, FUTEX_BITSET_MATCH_ANY);
}

}  // namespace

std::chrono::nanoseconds MainThread::PostedWorkTime() {
    return postedWork;
}

std::chrono::nanoseconds MainThread::ProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

namespace {
std::atomic<bool> budgetTimeStopped = false;
}  // namespace

std::chrono::nanoseconds MainThread::BudgetTime() {
    return budgetTimeStopped ? std::chrono::nanoseconds() : ProcessorTime();
}

void MainThread::StopBudgetTime(bool stopped) {
    budgetTimeStopped = stopped;
}

bool MainThread::IsCurrent() {
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void MainThread::Post(Action<> action) {
    MainQueue& queue = Queue();
    {
        const std::lock_guard lock(queue.Mutex);
        queue.Actions.push_back(std::move(action));
        queue.HasActions.store(true);
        queue.Changed.notify_all();
    }
    // The main thread says that it sleeps before it reads the count and looks at the queue: either it finds this
    // action, or this finds it sleeping, or about to, on a count that has moved on.
    queue.Posts.fetch_add(1);
    if (queue.Sleeping.load()) syscall(SYS_futex, &queue.Posts, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

bool MainThread::Drain() {
    MainQueue& queue = Queue();
    if (!HasActions(queue)) return false;
    std::unique_lock lock(queue.Mutex);
    if (queue.Actions.empty()) return false;
    std::deque<Action<>> actions = std::exchange(queue.Actions, {});
    queue.HasActions.store(false);
    lock.unlock();

    const std::chrono::nanoseconds started = ProcessorTime();
    for (; !actions.empty(); actions.pop_front()) {
        try {
            actions.front()();
        } catch (...) {
            Log::E("MainThread", std::current_exception());
        }
    }
    postedWork += ProcessorTime() - started;
    return true;
}

void MainThread::RunUntil(std::chrono::steady_clock::time_point deadline) {
    MainQueue& queue = Queue();
    for (;;) {
        Drain();
        queue.Sleeping.store(true);
        const std::uint32_t seen = queue.Posts.load();
        const bool idle = !HasActions(queue);
        const bool due = std::chrono::steady_clock::now() >= deadline;
        if (idle && !due) SleepOnPosts(queue, seen, deadline);
        queue.Sleeping.store(false);
        if (idle && due) return;
    }
}

bool MainThread::Settle(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    MainQueue& queue = Queue();
    do {
        Drain();
        std::unique_lock lock(queue.Mutex);
        queue.Changed.wait_until(lock, deadline, [&] { return !queue.Actions.empty() || queue.BackgroundCount == 0; });
        if (queue.Actions.empty() && queue.BackgroundCount == 0) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

bool MainThread::Settle(std::chrono::milliseconds limit, const std::function<bool()>& waitsForClock) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Settle(ClockCheckInterval)) {
        if (waitsForClock()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
    return true;
}

BackgroundWork::BackgroundWork() {
    const std::lock_guard lock(Queue().Mutex);
    ++Queue().BackgroundCount;
}

BackgroundWork::~BackgroundWork() {
    const std::lock_guard lock(Queue().Mutex);
    --Queue().BackgroundCount;
    Queue().Changed.notify_all();
}

bool BackgroundWork::IsIdle() {
    const std::lock_guard lock(Queue().Mutex);
    return Queue().BackgroundCount == 0;
}

void Detail::RunOnWorker(Action<> work, Action<std::exception_ptr> done) {
    static WorkerPool pool;
    pool.Add([work = std::move(work), done = std::move(done)]() mutable {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        MainThread::Post(
            [work = std::move(work), done = std::move(done), failure = std::move(failure)] { done(failure); });
    });
}

Task<> Yield() {
    const TaskCompletionSource<> source;
    MainThread::Post(source.Completer());
    return source.GetTask();
}

int CurrentThreadId() {
    static std::atomic<int> lastId = 1;
    thread_local const int id = MainThread::IsCurrent() ? 1 : ++lastId;
    return id;
}

}  // namespace Velkor
