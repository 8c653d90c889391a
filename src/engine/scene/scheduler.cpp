/*
 * Keeps game time and ends waits and scheduled calls. A factory such as AfterSeconds() fills an
 * entry with what to wait for, Await() or Schedule() adds what to do then, and Add() puts it in
 * one of three queues. The stage calls BeginFrame() before anything reads the time, then runs each
 * queue at its place in the frame, where Poll() settles every entry in turn. Cancelling only marks
 * an entry as over; the next run of its queue drops it.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <utility>

#include "base/clock.h"
#include "base/logging.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

/// Keeps the rounding of single-precision spans from costing a whole frame.
constexpr double ToleranceSeconds = 1e-6;

// HasOwner tells an entry made without an owner from one whose owner has since been destroyed, as
// Owner is null for both.
bool IsCalledOff(const ScheduledCall::Entry& entry) {
    return entry.IsOver || entry.Token.IsCancellationRequested() || (entry.HasOwner && !entry.Owner);
}

void CallOff(ScheduledCall::Entry& entry) {
    entry.IsOver = true;
    if (entry.Waiter) entry.Waiter->TrySetCancelled();
}

void Fail(ScheduledCall::Entry& entry, const std::exception_ptr& error) {
    // IsOver is left alone here, so a repeating call that throws is logged and stays scheduled.
    if (!entry.Waiter) return Log::E("ScheduledCall", error);
    entry.IsOver = true;
    entry.Waiter->TrySetException(error);
}

}  // namespace

Scheduler& Scheduler::Current() {
    return *Stage::Current().Scheduler_;
}

Scheduler::Scheduler() : LastFrameAt_(Clock::Monotonic()) {}

Ref<Scheduler::Entry> Scheduler::In(Queue queue) {
    const auto entry = New<Entry>();
    entry->Where = queue;
    return entry;
}

Ref<Scheduler::Entry> Scheduler::AfterSeconds(float seconds) {
    const auto entry = New<Entry>();
    entry->DueAt = Current().Now_ + seconds;
    return entry;
}

Ref<Scheduler::Entry> Scheduler::AfterRealTime(TimeSpan span) {
    const auto entry = New<Entry>();
    entry->DueAtRealTime = Clock::Monotonic() + span;
    return entry;
}

Ref<Scheduler::Entry> Scheduler::When(Callback<bool()> condition) {
    const auto entry = New<Entry>();
    entry->Condition = NotNull(std::move(condition), "condition");
    return entry;
}

Task<> Scheduler::Await(Ref<Entry> entry, const Object* owner, CancellationToken token) {
    if (token.IsCancellationRequested() || (owner && owner->IsDestroyed())) return Task<>::Cancelled();
    entry->Token = std::move(token);
    const Task<> task = entry->Waiter.emplace().GetTask();
    try {
        // A condition that holds already completes at once and never enters the queue.
        if (entry->Condition && entry->Condition()) return CompletedTask();
    } catch (...) {
        return Task<>::Failed(std::current_exception());
    }
    Current().Add(std::move(entry), owner);
    return task;
}

ScheduledCall Scheduler::Schedule(Ref<Entry> entry, const Object* owner, Action<> action) {
    entry->Call = std::move(action);
    Current().Add(entry, owner);
    return ScheduledCall(entry);
}

void Scheduler::Add(Ref<Entry> entry, const Object* owner) {
    entry->MadeInFrame = FrameCount_;
    entry->Owner = owner;
    entry->HasOwner = owner != nullptr;
    Queues_[static_cast<int>(entry->Where)].push_back(entry);
}

void Scheduler::BeginFrame() {
    const TimeSpan now = Clock::Monotonic();
    // The clamp keeps a stall from becoming one huge step: were the maximum 0.1, a gap of 3 s
    // would advance game time by 0.1 s.
    const double seconds = std::clamp<double>((now - LastFrameAt_).TotalSeconds(), 0, Time::MaximumDeltaTime);
    LastFrameAt_ = now;
    FrameSeconds_ = static_cast<float>(seconds);
    Now_ += seconds;
    ++FrameCount_;
}

void Scheduler::SkipToPresent() {
    LastFrameAt_ = Clock::Monotonic();
}

// With steps of 0.02 s and 0.05 s of game time, this enters the steps to 0.02 and 0.04, then
// returns false; the remaining 0.01 s carries over. Call it until it returns false, which also
// switches DeltaTime() back to the frame's length.
bool Scheduler::NextFixedStep() {
    InFixedStep_ = FixedNow_ + Time::FixedDeltaTime <= Now_ + ToleranceSeconds;
    if (InFixedStep_) FixedNow_ += Time::FixedDeltaTime;
    return InFixedStep_;
}

float Scheduler::DeltaTime() const {
    return InFixedStep_ ? Time::FixedDeltaTime : FrameSeconds_;
}

void Scheduler::Run(Queue queue) {
    auto& entries = Queues_[static_cast<int>(queue)];
    // The count is taken first, so entries added by the calls below wait for the next run. Those
    // may reallocate the vector, hence the index.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        try {
            Poll(entry);
        } catch (...) {
            Fail(entry, std::current_exception());
        }
    }
    // Releasing a call may run destructors that schedule others, so that happens away from the queue. The ended ones
    // go to a list kept from run to run, so that a run in which none ends, or the same few, allocates nothing.
    std::vector<Ref<Entry>> ended = std::move(Ended_);
    ended.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->IsOver) {
            ended.push_back(std::move(entries[i]));
        } else {
            if (i != kept) entries[kept] = std::move(entries[i]);
            ++kept;
        }
    }
    // The queue is whole again before the ended entries are released, so their destructors can add
    // to it.
    entries.resize(kept);
    ended.clear();
    Ended_ = std::move(ended);
}

bool Scheduler::IsDue(const Entry& entry) const {
    if (entry.Where != Queue::Frame) return true;
    // A wait made earlier in this frame would otherwise end in the same frame.
    if (entry.MadeInFrame == FrameCount_) return false;
    if (entry.Condition) return entry.Condition();
    if (entry.DueAtRealTime) return Clock::Monotonic() >= *entry.DueAtRealTime;
    return Now_ + ToleranceSeconds >= entry.DueAt;
}

void Scheduler::Poll(Entry& entry) const {
    if (IsCalledOff(entry) || (entry.Condition && entry.Condition.IsOwnerGone())) return CallOff(entry);
    if (!IsDue(entry)) return;
    if (entry.RepeatSeconds) {
        // Counting from the due time avoids drift: every 0.5 s, due at 1.0 and run at 1.1, is next
        // due at 1.5. Run at 3.0, it is next due at 3.0, so missed turns shrink to one.
        entry.DueAt = std::max(entry.DueAt + *entry.RepeatSeconds, Now_);
    } else {
        entry.IsOver = true;
    }
    if (entry.Waiter) entry.Waiter->TrySetResult();
    entry.Call();
}

bool Scheduler::CancelAll() {
    bool any = false;
    for (auto& entries : Queues_) {
        any |= !entries.empty();
        // Each queue is emptied before its entries are called off, so whatever that schedules
        // lands in a live queue for the caller's next round.
        for (const auto& entry : std::exchange(entries, {})) CallOff(*entry);
    }
    return any;
}

bool ScheduledCall::IsPending() const {
    return Entry_ && !IsCalledOff(*Entry_);
}

void ScheduledCall::Cancel() {
    if (Entry_) CallOff(*Entry_);
}

Task<> Wait::Seconds(float seconds, CancellationToken token) {
    return Scheduler::Await(Scheduler::AfterSeconds(seconds), nullptr, std::move(token));
}

// Time spent paused counts, but the wait can end only in a frame that runs the queues.
Task<> Wait::RealTime(TimeSpan span, CancellationToken token) {
    return Scheduler::Await(Scheduler::AfterRealTime(span), nullptr, std::move(token));
}

Task<> Wait::NextFrame(CancellationToken token) {
    return Scheduler::Await(Scheduler::In(Scheduler::Queue::Frame), nullptr, std::move(token));
}

// Made during OnFixedUpdate, this ends in the same step, since the queue runs right after it.
Task<> Wait::FixedStep(CancellationToken token) {
    return Scheduler::Await(Scheduler::In(Scheduler::Queue::FixedStep), nullptr, std::move(token));
}

Task<> Wait::EndOfFrame(CancellationToken token) {
    return Scheduler::Await(Scheduler::In(Scheduler::Queue::EndOfFrame), nullptr, std::move(token));
}

Task<> Wait::Until(Callback<bool()> condition, CancellationToken token) {
    return Scheduler::Await(Scheduler::When(std::move(condition)), nullptr, std::move(token));
}

float Time::DeltaTime() {
    return Scheduler::Current().DeltaTime();
}

float Time::Now() {
    // Narrowed only for the reader; due times are compared in double.
    return static_cast<float>(Scheduler::Current().Now());
}

std::int64_t Time::FrameCount() {
    return Scheduler::Current().FrameCount();
}

}  // namespace Velkor
