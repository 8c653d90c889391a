#pragma once

#include "base/task.h"
#include "driver/session.h"
#include "quillo/controller/scene/navigable_base_scene.h"

// For the commands that call into the game.
namespace Velkor::Drive {

/// Plays on until the task has ended.
void AwaitEnd(Session& session, const Task<>& task);

/// The data of a service's answer. A refusal fails the command.
template <class Response>
auto Await(Session& session, const Task<Response>& call) {
    AwaitEnd(session, call);
    if (!call.Result().Ok) throw CommandError("the server refused");
    return call.Result().Data;
}

/// The screen on top, once it takes requests.
Handle<Quillo::Controller::NavigableScene> AwaitScreen(Session& session);

}  // namespace Velkor::Drive
