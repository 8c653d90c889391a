#pragma once

#include "base/cancellation.h"
#include "base/task.h"
#include "base/time_span.h"

namespace Velkor {

/// Waits on the frame loop, for code outside components (which have their own, see Component). A wait ends as
/// cancelled within a frame of its token, and when the stage ends. All but EndOfFrame and Until outlast the present
/// frame.
namespace Wait {

/// Game time, which stands still in the background.
Task<> Seconds(float seconds, CancellationToken token = {});
/// Real time. What falls due in the background ends on the first frame back.
Task<> RealTime(TimeSpan span, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> FixedStep(CancellationToken token = {});
/// After this frame's layout and drawing.
Task<> EndOfFrame(CancellationToken token = {});
/// Asks at once, and then once a frame. An error of the condition fails the task.
Task<> Until(Callback<bool()> condition, CancellationToken token = {});

}  // namespace Wait

/// A delayed or repeating call that can be called off. Dropping this leaves the call in place.
class ScheduledCall {
public:
    struct Entry;

    ScheduledCall() = default;
    explicit ScheduledCall(Handle<Entry> entry) : Entry_(std::move(entry)) {}

    bool IsPending() const;
    void Cancel();

private:
    Handle<Entry> Entry_;
};

}  // namespace Velkor
