#pragma once

#include <optional>
#include <string>

#include "base/scope_guard.h"
#include "platform/desktop/simulated_phone.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "server/local_server.h"
#include "support/engine/input_fixture.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Quillo::Domain {
class Product;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class CoverData : public NotifiedSceneDataOf<"Cover", SceneId::RateApp> {};
/// An empty overlay, which a test opens from outside every screen's navigation, as the game's own pop-ups may come.
class CoverScene : public QuilloBaseOverlayScene<CoverData> {
    REFLECTED(CoverScene);

public:
    /// While set, a cover's load, and the screen change with it, waits for it.
    static inline std::optional<TaskCompletionSource<>> Held;

    Task<> Load() override;
};

/// The whole game on a simulated phone and against the local server, for what a journey cannot reach.
class GameFixture : public InputFixture {
protected:
    GameFixture();
    ~GameFixture() override;

    /// A first launch, up to the navigation scene, as a player of that level.
    void Boot(int level);
    /// Pushes an empty full screen over the navigation scene, out of the way of the home's tutorials and pop-ups.
    Handle<NavigableScene> OpenPlainScreen();
    /// Runs one of the server's switches, and gives whether it succeeded.
    bool Switch(const std::string& line);
    /// Opens a cover from outside every screen's navigation, whose load, and the screen change with it, waits until
    /// `CoverScene::Held` is given its result or the guard goes.
    ScopeGuard HoldCover();
    /// Pays for the product in the store while the server refuses the payment, so that the store hands it over again
    /// at the next start.
    void PayWhileTheServerRefuses(const Ref<Domain::Product>& product);

    /// The server's delayed answers wait for the clock, so the frames go on while it holds them.
    bool IsWithholdingAnswers() const override { return Server.HeldCalls() > 0; }

    static Tamsel::Engine::BaseApplication& App() { return *Tamsel::Engine::BaseApplication::Instance(); }
    /// The screen on top, once it is of that name and takes requests. Throws if it never is.
    Handle<NavigableScene> AwaitScreen(const std::string& sceneName);
    /// What the label on the object at that path shows.
    static std::string TextOf(const AnyObject& root, std::string_view path);

    TemporaryFolder Data;
    Velkor::Server::LocalServer Server{{.Seed = 1}};
    const Ref<Platform::SimulatedPhone> Phone = New<Platform::SimulatedPhone>(Data.Path());
};

}  // namespace Velkor::Quillo::Controller
