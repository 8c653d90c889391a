#include "support/game/game_fixture.h"

#include "base/strings.h"
#include "base/threads.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {

GameFixture::GameFixture() {
    Phone->SetServerUrl(Server.BaseUrl());
}

GameFixture::~GameFixture() {
    // The game has to end before its phone and its server do.
    MainThread::Settle();
    RestartStage();
}

void GameFixture::Boot(int level) {
    Switch("level " + std::to_string(level));
    Phone->StartApp();
    Stage::Current().LoadScene("Bootstrapper");
    const auto consent = AwaitScreen("Consent");
    Advance(1);
    Tap(consent->FindChild("OkButton"));
    AwaitScreen("Navigation");
}

bool GameFixture::Switch(const std::string& line) {
    return Server.Command(Strings::Split(line, " ")).Ok;
}

Handle<NavigableScene> GameFixture::AwaitScreen(const std::string& sceneName) {
    Handle<NavigableScene> screen;
    const bool came = StepUntil([&] {
        if (!Tamsel::Engine::BaseApplication::Instance()) return false;
        const auto scenes = App().GetManager<Tamsel::Engine::SceneManager>();
        screen = scenes->FrontScene().As<NavigableScene>();
        return screen && !scenes->IsTransitioning() && screen->CanNavigate() && screen->GetSceneData()->SceneName() == sceneName;
    });
    if (!came) throw InvalidOperationError("The screen " + sceneName + " did not come.");
    return screen;
}

std::string GameFixture::TextOf(const AnyObject& root, std::string_view path) {
    return root->FindChild(path)->GetComponent<TextLabel>()->DisplayedText();
}

}  // namespace Velkor::Quillo::Controller
