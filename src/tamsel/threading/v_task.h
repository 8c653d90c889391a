#pragma once

#include "base/cancellation.h"
#include "base/task.h"
#include "base/time_span.h"

namespace Velkor {
class GameObject;
}

/// Waits on the frame loop that belong to the running application: they end as cancelled when it is reset.
/// Services use these; components have waits of their own.
namespace Velkor::Tamsel::Threading::VTask {

/// Ties the waits to this object's life, and destroys the object of an earlier boot.
void Init(const Handle<GameObject>& taskObject);

/// Cancelled with the running application; never, before the first Init.
CancellationToken Token();

/// In game time, which stands still in the background.
Task<> Wait(TimeSpan timeSpan);
Task<> WaitRealtime(TimeSpan timeSpan);
Task<> NextFrameAsync();
Task<> FixedUpdateAsync();
Task<> EndOfFrameAsync();
/// Runs a step of the routine at once and then on every frame, until it says that it is done.
Task<> WaitRoutine(Callback<bool()> routine);

}  // namespace Velkor::Tamsel::Threading::VTask
