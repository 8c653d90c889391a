#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/waits.h"

namespace Velkor {

/// One wait or scheduled call.
struct ScheduledCall::Entry {
    enum class Queue { Frame, FixedStep, EndOfFrame };

    Queue Where = Queue::Frame;
    std::int64_t MadeInFrame = 0;
    double DueAt = 0;
    std::optional<TimeSpan> DueAtRealTime;
    std::optional<float> RepeatSeconds;
    Callback<bool()> Condition;

    CancellationToken Token;
    Handle<const Object> Owner;
    bool HasOwner = false;
    bool IsOver = false;

    Action<> Call;
    std::optional<TaskCompletionSource<>> Waiter;
};

/// The part of the stage that keeps game time and ends waits. Internal to the scene graph.
class Scheduler {
public:
    using Entry = ScheduledCall::Entry;
    using Queue = Entry::Queue;

    static Scheduler& Current();

    Scheduler();

    // What to wait for.
    static Ref<Entry> In(Queue queue);
    static Ref<Entry> AfterSeconds(float seconds);
    static Ref<Entry> AfterRealTime(TimeSpan span);
    static Ref<Entry> When(Callback<bool()> condition);

    // What to do then. `owner` may be null.
    static Task<> Await(Ref<Entry> entry, const Object* owner, CancellationToken token);
    static ScheduledCall Schedule(Ref<Entry> entry, const Object* owner, Action<> action);

    void BeginFrame();
    /// Leaves the time since the last frame out of game time.
    void SkipToPresent();
    /// Enters the next fixed step that this frame owes; false when there is none.
    bool NextFixedStep();
    void Run(Queue queue);
    /// False when nothing was pending.
    bool CancelAll();

    double Now() const { return Now_; }
    float DeltaTime() const;
    std::int64_t FrameCount() const { return FrameCount_; }

private:
    void Add(Ref<Entry> entry, const Object* owner);
    bool IsDue(const Entry& entry) const;
    void Poll(Entry& entry) const;

    std::array<std::vector<Ref<Entry>>, 3> Queues_;
    /// What a run took out of its queue, empty between runs.
    std::vector<Ref<Entry>> Ended_;
    TimeSpan LastFrameAt_;
    double Now_ = 0;
    double FixedNow_ = 0;
    float FrameSeconds_ = 0;
    bool InFixedStep_ = false;
    std::int64_t FrameCount_ = 0;
};

}  // namespace Velkor
