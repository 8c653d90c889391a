/*
 * Bridges the game's asynchronous work and the script: both waits let the session play on until a
 * check passes, for at most 30 seconds.
 */
#include "driver/game_waits.h"

#include "tamsel/engine/base_application.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Drive {

using Quillo::Controller::NavigableScene;

namespace {

constexpr TimeSpan LongestWait = TimeSpan::FromSeconds(30);

}  // namespace

void AwaitEnd(Session& session, const Task<>& task) {
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        if (task.IsCompleted()) return std::nullopt;
        return "the server has not answered";
    });
}

Handle<NavigableScene> AwaitScreen(Session& session) {
    const auto scenes = Tamsel::Engine::BaseApplication::Instance()->GetManager<Tamsel::Engine::SceneManager>();
    Handle<NavigableScene> screen;
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        // The front scene is fetched again at each check, as it may change meanwhile; one of
        // another type gives null and keeps the wait going.
        screen = scenes->FrontScene().As<NavigableScene>();
        if (screen && screen->CanNavigate() && !scenes->IsTransitioning()) return std::nullopt;
        return "no screen takes requests";
    });
    return screen;
}

}  // namespace Velkor::Drive
