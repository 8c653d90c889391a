/*
 * Binds waits to the life of one carrier object by handing its destroy token to each of them. Init
 * stores that token in the current stage's TaskHost, and every wait reads it through Token at the
 * moment it is called. A wait begun before a second Init therefore keeps the earlier token.
 */
#include "tamsel/threading/v_task.h"

#include "base/console.h"
#include "engine/scene/game_object.h"
#include "engine/scene/stage.h"
#include "engine/scene/waits.h"

namespace Velkor::Tamsel::Threading {
namespace {

struct TaskHost : Object {
    Handle<GameObject> Carrier;
    CancellationToken Token;
};

}  // namespace

void VTask::Init(const Handle<GameObject>& taskObject) {
    TaskHost& host = Stage::Current().System<TaskHost>();
    if (host.Carrier.Count().GetCell()) {
        Console::Info("[VTask.Init] Resetting VTask");
        // Cancels the waits still bound to the earlier carrier, before its token is replaced
        // below.
        Destroy(host.Carrier);
    }
    host.Carrier = taskObject;
    host.Token = taskObject->DestroyToken();
}

CancellationToken VTask::Token() {
    return Stage::Current().System<TaskHost>().Token;
}

Task<> VTask::Wait(TimeSpan timeSpan) {
    return Velkor::Wait::Seconds(static_cast<float>(timeSpan.TotalSeconds()), Token());
}

Task<> VTask::WaitRealtime(TimeSpan timeSpan) {
    return Velkor::Wait::RealTime(timeSpan, Token());
}
Task<> VTask::NextFrameAsync() {
    return Velkor::Wait::NextFrame(Token());
}
Task<> VTask::FixedUpdateAsync() {
    return Velkor::Wait::FixedStep(Token());
}
Task<> VTask::EndOfFrameAsync() {
    return Velkor::Wait::EndOfFrame(Token());
}
Task<> VTask::WaitRoutine(Callback<bool()> routine) {
    return Velkor::Wait::Until(std::move(routine), Token());
}

}  // namespace Velkor::Tamsel::Threading
