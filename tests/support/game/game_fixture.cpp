/*
 * Runs the whole game on a simulated phone against a local server and moves it from screen to
 * screen. The constructor writes two small scenes as assets and points the phone at the server,
 * and Boot then takes a first launch past the consent to the navigation scene, which
 * OpenPlainScreen needs. Waiting for a screen goes through AwaitScreen, which runs frames until
 * the game is ready for the next request.
 */
#include "support/game/game_fixture.h"

#include "base/console.h"
#include "base/field_table.h"
#include "base/strings.h"
#include "base/threads.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/shop/product.h"
#include "quillo/domain/shop/purchase.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {

namespace {

// AwaitScreen finds the screen by this name, so OpenPlainScreen has to ask for the same one.
class PlainData : public NotifiedSceneDataOf<"Plain", SceneId::Settings> {};
class PlainScene : public QuilloBaseScene<PlainData> {
    REFLECTED(PlainScene);
};
FIELD_TABLE(PlainScene, (QuilloScene));

/// Null until the boot has got that far.
Ref<Tamsel::Engine::SceneManager> FindSceneManager() {
    // There may be no application yet, or one that has not registered its scene manager, for which
    // GetManager throws. Both become null, so that AwaitScreen can go on asking frame after frame.
    const auto app = Tamsel::Engine::BaseApplication::Instance();
    try {
        return app ? app->GetManager<Tamsel::Engine::SceneManager>() : nullptr;
    } catch (const KeyNotFoundError&) {
        return nullptr;
    }
}

}  // namespace

FIELD_TABLE(CoverScene, (QuilloOverlayScene));

Task<> CoverScene::Load() {
    // Looked at once, as the load begins: a cover opened while Held is empty loads straight away.
    if (Held) co_await Held->GetTask();
    co_await QuilloOverlayScene::Load();
}

GameFixture::GameFixture() {
    WriteAsset("scenes/plain", "{name: Plain, use: templates/kit/screen, PlainScene: }");
    WriteAsset("scenes/cover", "{name: Cover, use: templates/kit/canvas, CoverScene: }");
    Phone->SetServerUrl(Server.BaseUrl());
}

GameFixture::~GameFixture() {
    // The game has to end before its phone and its server do.
    MainThread::Settle();
    // Done here because the stage belongs to a base class and would otherwise be destroyed after
    // Phone and Server, which are members of this one.
    RestartStage();
}

void GameFixture::Boot(int level) {
    // Both switches are set before the app starts, so that they already hold when the new player
    // first reaches the server. Boot(3) sends "level 3".
    Switch("level " + std::to_string(level));
    Switch("league join");
    Phone->StartApp();
    Stage::Current().LoadScene("Bootstrapper");
    const auto consent = AwaitScreen("Consent");
    Advance(1);
    Tap(consent->FindChild("OkButton"));
    AwaitScreen("Navigation");
}

Handle<NavigableScene> GameFixture::OpenPlainScreen() {
    AwaitScreen("Navigation")->Push(New<PlainData>());
    return AwaitScreen("Plain");
}

ScopeGuard GameFixture::HoldCover() {
    // Has to be set before the overlay is asked for, or its load would run through without
    // waiting.
    CoverScene::Held.emplace();
    // Held is emptied before the waiting load goes on, so a cover opened as a result is not held
    // as well. TrySetResult allows for a test that has already given the result itself.
    ScopeGuard release([] { std::exchange(CoverScene::Held, std::nullopt)->TrySetResult(); });
    // Nothing here waits for the overlay, so the caller has the guard while the cover is still
    // loading.
    App().GetManager<Tamsel::Engine::SceneManager>()->LoadOverlay(New<CoverData>(), true);
    return release;
}

void GameFixture::PayWhileTheServerRefuses(const Ref<Domain::Product>& product) {
    // In place before the purchase, so that the errors logged about the refusal land here and are
    // taken below; TestHygiene would otherwise fail the test for them.
    ConsoleCapture refusedAnswer;
    Switch("fail shop/purchase");
    const auto shop = App().GetService<Service::IQuilloShopService>();
    const auto bought =
        Await(shop->Purchase(product, Domain::SceneAnalyticsIdentifier::Shop, Domain::PurchaseSource::Shop));
    // Any other outcome would leave the test without the unfinished payment that it relies on, so
    // it stops here.
    if (bought.Data->Status != Domain::PurchaseStatus::InternalApiFailed)
        throw InvalidOperationError("The server took the payment.");
    refusedAnswer.TakeErrors();
}

bool GameFixture::Switch(const std::string& line) {
    return Server.Command(Strings::Split(line, " ")).Ok;
}

Handle<NavigableScene> GameFixture::AwaitScreen(const std::string& sceneName) {
    Handle<NavigableScene> screen;
    const bool came = StepUntil([&] {
        const auto scenes = FindSceneManager();
        if (!scenes) return false;
        // Fetched anew on each frame, since the front scene changes during a boot. Being in front
        // is not enough: the transition has to be over and the screen able to navigate, or a
        // request made right after could come too early.
        screen = scenes->FrontScene().As<NavigableScene>();
        return screen && !scenes->IsTransitioning() && screen->CanNavigate() &&
               screen->GetSceneData()->SceneName() == sceneName;
    });
    if (!came) throw InvalidOperationError("The screen " + sceneName + " did not come.");
    return screen;
}

std::string GameFixture::TextOf(const AnyObject& root, std::string_view path) {
    return root->FindChild(path)->GetComponent<TextLabel>()->DisplayedText();
}

}  // namespace Velkor::Quillo::Controller
