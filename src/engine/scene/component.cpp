/*
 * Passes what a component asks for to two others: enabling and removal go to Lifecycle, which runs
 * the hooks, while waits and timed calls become Scheduler entries tied to the component. The
 * update hooks at the end report back to Lifecycle instead, through bits that its loops read after
 * each call.
 */
#include "engine/scene/component.h"

#include "base/field_table.h"
#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace Velkor {

using Queue = Scheduler::Queue;

// Only the switch is listed, so the created, running and started states stay out of what assets
// and cloning see.
FIELD_TABLE(Component, (), Enabled_);

void Component::SetEnabled(bool enabled) {
    if (Enabled_ == enabled) return;
    Enabled_ = enabled;
    // Under an inactive object this changes nothing but the flag: Sync finds that the component
    // still may not run, and OnEnable waits until the object becomes active.
    Lifecycle::Sync(*this);
}

bool Component::IsObjectBeingDestroyed() const {
    const GameObject* object = GetObject();
    return object && object->BeingDestroyed_;
}

void Component::Remove() {
    Lifecycle::Current().RemoveLater(*this);
}

void Component::RemoveNow() {
    Lifecycle::Current().RemoveNow(*this);
}

Task<> Component::WaitSeconds(float seconds, CancellationToken token) const {
    return Scheduler::Await(Scheduler::AfterSeconds(seconds), this, std::move(token));
}

Task<> Component::NextFrame(CancellationToken token) const {
    return Scheduler::Await(Scheduler::In(Queue::Frame), this, std::move(token));
}

Task<> Component::EndOfFrame(CancellationToken token) const {
    return Scheduler::Await(Scheduler::In(Queue::EndOfFrame), this, std::move(token));
}

Task<> Component::WaitUntil(Callback<bool()> condition, CancellationToken token) const {
    return Scheduler::Await(Scheduler::When(std::move(condition)), this, std::move(token));
}

ScheduledCall Component::CallAfter(float seconds, Action<> action) const {
    return Scheduler::Schedule(Scheduler::AfterSeconds(seconds), this, std::move(action));
}

ScheduledCall Component::CallRepeating(float firstSeconds, float intervalSeconds, Action<> action) const {
    const auto entry = Scheduler::AfterSeconds(firstSeconds);
    entry->RepeatSeconds = intervalSeconds;
    return Scheduler::Schedule(entry, this, std::move(action));
}

ScheduledCall Component::CallNextFrame(Action<> action) const {
    return Scheduler::Schedule(Scheduler::In(Queue::Frame), this, std::move(action));
}

ScheduledCall Component::CallAtEndOfFrame(Action<> action) const {
    return Scheduler::Schedule(Scheduler::In(Queue::EndOfFrame), this, std::move(action));
}

void Component::OnUpdate() {
    // Getting here shows that the class does not override the hook. RunLoop sees the bit after the
    // call, drops the component from the loop and notes it for the type, so that later components
    // of the type do not join.
    UnusedLoops_ |= 1 << Lifecycle::Update;
}

void Component::OnLateUpdate() {
    UnusedLoops_ |= 1 << Lifecycle::LateUpdate;
}

void Component::OnFixedUpdate() {
    UnusedLoops_ |= 1 << Lifecycle::FixedUpdate;
}

}  // namespace Velkor
