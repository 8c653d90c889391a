#pragma once

#include <string>
#include <vector>

#include "support/engine/stage_fixture.h"
#include "tamsel/engine/alert/base_alert_controller.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/engine/scene/base_scene.h"
#include "tamsel/engine/scene/scene_manager.h"
#include "tamsel/service/base_application_service.h"

/// The smallest application that the framework can boot: one service, one kind of screen and one alert.
namespace Velkor::Sample {

/// What the application's parts have been told, in order; taking it empties it.
std::vector<std::string> TakeJournal();

class Page;

struct PageData : Tamsel::Engine::IOverlaySceneData<Page> {
    explicit PageData(std::string title) : Title(std::move(title)) {}
    std::string SceneName() const override { return Title == "missing" ? "Missing" : "Page"; }

    std::string Title;
};

struct PageResult : Tamsel::Engine::ISceneDataResult {};

/// Notes each of its hooks. The page titled "broken" fails to load.
class Page : public Tamsel::Engine::WithSceneData<PageData> {
    REFLECTED(Page);

public:
    Task<> Load() override;
    Task<> DidLoad() override { return Note("DidLoad"); }
    Task<> WillAppear() override { return Note("WillAppear"); }
    Task<> DidAppear() override { return Note("DidAppear"); }
    Task<> DidPause() override { return Note("DidPause"); }
    Task<> DidResume() override { return Note("DidResume"); }
    Task<> OnOverlayEnter() override { return Note("OnOverlayEnter"); }
    Task<> OnOverlayExit() override { return Note("OnOverlayExit"); }
    Task<> WillDisappear() override { return Note("WillDisappear"); }
    Task<> DidDisappear() override { return Note("DidDisappear"); }
    void OnBackClick() override { Note("Back"); }
    int SortingOrderRequiredSpace() const override { return 2; }

private:
    Task<> Note(const std::string& hook) const;
};

class Notice : public Tamsel::Engine::BaseAlertController {
    REFLECTED(Notice);

    Task<> InnerShow() override { return CompletedTask(); }
    Task<> Hide() override { return WaitSeconds(0.1f); }
};

class AppService : public Tamsel::Service::BaseApplicationService {
public:
    using BaseApplicationService::BaseApplicationService;

    Task<> ShutdownServices() override;
    /// A boot step that fails twice.
    Task<Tamsel::Core::CallbackResponse<>> Connect();
    /// A boot step whose call ends with no answer, as one does whose status the application took over.
    Task<Tamsel::Core::CallbackResponse<>> Withdraw();
    /// Calls the server, and notes it if it ever gets an answer.
    Task<> CallServer();

private:
    int Attempts_ = 0;
};

/// Boots the sample application up to its page "home".
class SampleAppTest : public StageFixture {
protected:
    SampleAppTest();
    ~SampleAppTest() override;

    void WaitForPage(const std::string& title);
    void PressBack();
    Handle<Tamsel::Engine::BaseApplication> App() const { return Tamsel::Engine::BaseApplication::Instance(); }
    Ref<Tamsel::Engine::SceneManager> Scenes() const { return App()->GetManager<Tamsel::Engine::SceneManager>(); }
    Handle<Page> Front() const { return Scenes()->FrontScene().As<Page>(); }

private:
    TemporaryFolder Data_;
};

}  // namespace Velkor::Sample
