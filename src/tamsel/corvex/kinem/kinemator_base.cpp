/*
 * Keeps what animators share: the busy flag, the callbacks registered per preset and the timers
 * that count unpaused time. PlayAnimation guards the entry and hands over to the virtual Play,
 * whose completion clears the busy flag before the caller hears of it. A play that is cut short is
 * not reported through its callback; PlayAnimationAsync notices it because that callback is
 * destroyed uncalled.
 */
#include "tamsel/corvex/kinem/kinemator_base.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/field_table.h"
#include "base/logging.h"
#include "engine/scene/time.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

/// Lives in a play's completion callback, and so learns that the play was cut short when that is dropped uncalled.
class PlayWaiter {
public:
    explicit PlayWaiter(Handle<KinematorBase> animator) : Animator_(std::move(animator)) {}

    // Source is copied into the call because the waiter itself is gone by the next frame. After a
    // normal completion there is nothing left to report.
    ~PlayWaiter() {
        // The waiter must not resume inside the play that replaces this one.
        if (Animator_ && !Source.IsCompleted()) Animator_->CallNextFrame([done = Source] { done.TrySetResult(false); });
    }

    const TaskCompletionSource<bool> Source;

private:
    const Handle<KinematorBase> Animator_;
};

void SetOrAdd(Event<>& callbacks, Action<> action, bool increment) {
    if (!increment) callbacks.Clear();
    callbacks.Add(std::move(action));
}

}  // namespace

FIELD_TABLE(KinematorBase, (CorvexViewBase), SetupInitialStateOnAwake, PlayOnStart, InitialStateKinemationPreset,
            WaitCompleteBeforePlaying);

bool KinematorBase::PlayAnimation(KinemationPreset preset, Action<> onComplete, float delay) {
    if (WaitCompleteBeforePlaying && IsPlaying_) return false;
    if (!IsActiveInHierarchy()) {
        onComplete();
        return false;
    }
    // Set before Play, because a play with nothing to do may complete inside that call and has to
    // find the flag to clear.
    IsPlaying_ = true;
    const auto done = [this, onComplete = std::move(onComplete)] {
        // Cleared first, so that onComplete can start the next play even with
        // WaitCompleteBeforePlaying, and that play's flag is not wiped afterwards.
        IsPlaying_ = false;
        onComplete();
    };
    return Play(preset, Bind(this, done), delay);
}

// The callback holds the waiter. If PlayAnimation refuses, the local reference is the last one, so
// the waiter dies on return and reports false in the next frame.
Task<bool> KinematorBase::PlayAnimationAsync(KinemationPreset preset, float delay) {
    const Ref<PlayWaiter> waiter = New<PlayWaiter>(this);
    PlayAnimation(preset, [waiter] { waiter->Source.TrySetResult(true); }, delay);
    return waiter->Source.GetTask();
}

void KinematorBase::SetInitialState(bool setupInitialStateOnAwake, KinemationPreset preset, bool playOnStart) {
    SetupInitialStateOnAwake = setupInitialStateOnAwake;
    InitialStateKinemationPreset = preset;
    PlayOnStart = playOnStart;
    InitialStateOverridenAlready = true;
    PropagateInitialState();
}

std::string KinematorBase::NewPlayIdentity() {
    static std::uint64_t plays = 0;
    return std::to_string(++plays);
}

void KinematorBase::SetOnStartCallbackByPreset(KinemationPreset preset, Action<> action, bool increment) {
    SetOrAdd(CallbacksOf(preset).OnStart, std::move(action), increment);
}

void KinematorBase::SetOnCompleteCallbackByPreset(KinemationPreset preset, Action<> action, bool increment) {
    SetOrAdd(CallbacksOf(preset).OnComplete, std::move(action), increment);
}

KinematorBase::KinemCompleteByPresetCallback* KinematorBase::FindCallbacks(KinemationPreset preset) {
    auto& list = KinemCompleteByPresetCallbackList_;
    const auto found = std::ranges::find(list, preset, &KinemCompleteByPresetCallback::Preset);
    return found == list.end() ? nullptr : &*found;
}

KinematorBase::KinemCompleteByPresetCallback& KinematorBase::CallbacksOf(KinemationPreset preset) {
    if (auto* callbacks = FindCallbacks(preset)) return *callbacks;
    return KinemCompleteByPresetCallbackList_.emplace_back(preset);
}

// The preset is recorded at once, even if the callback waits for the delay. Nothing is scheduled
// unless an entry for the preset exists by now.
void KinematorBase::CallbackOnStartByPreset(KinemationPreset preset, float delay) {
    PlayingKinemationPreset_ = preset;
    if (FindCallbacks(preset)) CallAfter(delay, Bind(this, &KinematorBase::CallbackOnStart));
}

void KinematorBase::CallbackOnStart() {
    if (const auto* callbacks = FindCallbacks(PlayingKinemationPreset_)) callbacks->OnStart.Invoke();
}

void KinematorBase::CallbackOnCompleteByPreset(KinemationPreset preset) {
    if (const auto* callbacks = FindCallbacks(preset)) callbacks->OnComplete.Invoke();
}

Action<> KinematorBase::WithPresetCallbacks(KinemationPreset preset, Action<> onComplete) {
    return Bind(this, [this, preset, onComplete = std::move(onComplete)] {
        onComplete();
        CallbackOnCompleteByPreset(preset);
    });
}

void KinematorBase::SetPaused(bool paused) {
    Paused_ = paused;
    KeepTimersTicking();
}

void KinematorBase::SetDelayedCallback(float seconds, Action<> callback) {
    TimmingTestersList_.push_back({seconds, std::move(callback)});
    KeepTimersTicking();
}

void KinematorBase::ResetDelayedCallback() {
    // The callbacks are destroyed at the end of the method, with the list already empty, since
    // destroying one can run code such as PlayWaiter's destructor.
    const auto dropped = std::exchange(TimmingTestersList_, {});
    KeepTimersTicking();
}

void KinematorBase::KeepTimersTicking() {
    if (Paused_ || TimmingTestersList_.empty()) return Ticking_.Cancel();
    if (!Ticking_.IsPending()) Ticking_ = CallRepeating(0, 0, Bind(this, &KinematorBase::AdvanceTimers));
}

void KinematorBase::AdvanceTimers() {
    // Due callbacks are collected, taken off the list and only then run, because they may add or
    // reset timers. With 0.05 seconds left and frames of 0.02, a timer goes to 0.03, 0.01 and
    // -0.01, and is due in the third frame.
    std::vector<Action<>> due;
    for (CallbackTimer& timer : TimmingTestersList_) {
        timer.WaitingSeconds -= Time::DeltaTime();
        if (timer.WaitingSeconds <= 0) due.push_back(timer.Callback);
    }
    std::erase_if(TimmingTestersList_, [](const CallbackTimer& timer) { return timer.WaitingSeconds <= 0; });
    KeepTimersTicking();
    for (const Action<>& callback : due) {
        // A callback that throws is logged and does not keep the remaining ones from running.
        try {
            callback();
        } catch (...) {
            Log::E(this, std::current_exception());
        }
    }
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
