/*
 * Builds the application that the tests boot, and the fixture that boots it. The fixture's
 * constructor sets the platform services, writes the scene and template assets and loads the
 * bootstrapper scene; SampleBootstrapper then supplies the application, its service, the alert
 * template and the data of the first page. Pages, service and application note their calls through
 * Record in one shared journal. WaitForPage watches the end of that journal, and TakeJournal hands
 * it over and empties it.
 */
#include "sample_app.h"

#include "base/field_table.h"
#include "engine/input/event_system.h"
#include "platform/desktop/desktop_environment.h"
#include "platform/platform.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/bootstrapper/base_bootstrapper.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/service/base_crypto.h"

namespace Velkor::Sample {
namespace {

using namespace Tamsel;

// Outlives a single test, so the fixture empties it both after booting and after tearing down.
std::vector<std::string> journal;

// The entry is added during the call, not when the task is awaited, so callers such as
// Page::OnBackClick can drop the task.
Task<> Record(std::string entry) {
    journal.push_back(std::move(entry));
    return CompletedTask();
}

enum class Codes { Ping = 1 };

struct Cipher : Service::BaseCrypto {
    Cipher() : BaseCrypto(Guid::NewGuid()) {}
};

class App : public Engine::BaseApplication {
    void SetupBoot() override {
        AddLaunchBootable(CreateBootObject<AppService, &AppService::Connect, Engine::BootForm::WithResponse>());
        // Withdraw has to stand before CallServer: the boot test relies on its cancellation
        // halting the phase there.
        AddPreConsentBootable(CreateBootObject<AppService, &AppService::Withdraw, Engine::BootForm::WithResponse>());
        AddPreConsentBootable(CreateBootObject<AppService, &AppService::CallServer, Engine::BootForm::Awaited>());
    }
    Task<> OnBootError(Core::CallbackResponse<>, Engine::BootState) override { return Record("OnBootError"); }
    Task<> DidPause() override { return Record("app DidPause"); }
    Task<> DidResume() override { return Record("app DidResume"); }
    Task<> WillDestroyApp() override { return Record("WillDestroyApp"); }
    void OnMessageReceived(const std::string&) override {}
    void OnNeedToUpdateApp() override {}
    void InvalidPlayer() override {}
    void AppInMaintenance() override {}
};

class SampleBootstrapper : public Bootstrapper::BaseBootstrapper {
    REFLECTED(SampleBootstrapper);

    Ref<Engine::BaseApplication> ApplicationType() const override { return New<App>(); }
    Ref<Engine::BaseScene> DdolSceneType() const override { return New<Engine::BaseScene>(); }
    void Setup() override {}
    Ref<Service::ICrypto> GetCrypto() const override { return New<Cipher>(); }
    std::vector<Ref<DataMapper::IDatabaseMigration>> GetDatabaseMigrations() const override { return {}; }
    Service::PluginManagerMap GetPluginManagers() override { return {}; }
    Ref<Service::IBaseApplicationService> RegisterServices(const Service::ServiceUtils& utils) override {
        const auto service = New<AppService>(utils, BaseApplication);
        RegisterService<AppService>(service);
        // Even a service just registered cannot be fetched while registration is still going on.
        EXPECT_THROW(BaseApplication->GetService<AppService>(), InvalidOperationError);
        return service;
    }
    void SetupConcreteManagers() override {}
    void SetupDIContainer(DI::ServiceCollection&) override {}
    void RegisterAlertControllers() override {
        RegistertAlertControllerTemplate(Assets::LoadTemplate<Notice>("templates/sample/notice"));
    }
    void SetupPersistentObjects(const Handle<Engine::BaseScene>&) override {}
    Ref<Engine::ISceneData> GetFirstSceneData() const override { return New<PageData>("home"); }
    std::vector<const EnumType*> GetServiceCodeEnumTypes() const override { return {}; }
};

FIELD_TABLE(SampleBootstrapper, (Bootstrapper::BaseBootstrapper));

}  // namespace

FIELD_TABLE(Page, (Engine::BaseScene));
FIELD_TABLE(Notice, (Engine::BaseAlertController));

std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

Task<> Page::Load() {
    // Thrown before the note, so a broken page never records "Load". This is no coroutine, so the
    // exception leaves the call itself instead of resting in the returned task.
    if (SceneData()->Title == "broken") throw InvalidOperationError("no data");
    return Note("Load");
}

Task<> Page::Note(const std::string& hook) const {
    return Record(SceneData()->Title + " " + hook);
}

Task<> AppService::ShutdownServices() {
    return Record("ShutdownServices");
}

Task<Core::CallbackResponse<>> AppService::Connect() {
    // The counter goes 1, 2, 3, giving false, false, true. It belongs to the service object, so
    // the service built after a reset starts from 0 again.
    co_return {++Attempts_ > 2, nullptr};
}

Task<Core::CallbackResponse<>> AppService::Withdraw() {
    co_await Record("Withdraw");
    // Ends the task as cancelled instead of returning a response; the note before it proves that
    // the step did run.
    throw CancelledError();
}

Task<> AppService::CallServer() {
    ApiCaller->SetupLanguage("en");
    ApiCaller->SetupCountry("us");
    co_await ApiCaller->Call({Codes::Ping, "sample", "/ping"}, false);
    // Reached only if the call returns; the tests that run this step expect no such entry.
    Record("answered");
}

SampleAppTest::SampleAppTest() {
    // The platform services and all assets must be in place before LoadScene below, since booting
    // uses them.
    Platform::Set<Platform::IDevice>(New<Testing::TestDevice>());
    Platform::Set<Platform::IAppEnvironment>(New<Platform::DesktopEnvironment>(Data_.Path(), "http://127.0.0.1:1"));
    WriteAsset("scenes/bootstrapper", R"(
SampleBootstrapper:
  MainCameraTemplate: templates/sample/camera
  LoadingManagerTemplate: templates/sample/loading
  SceneManagerTemplate: templates/sample/scenes)");
    WriteAsset("templates/sample/camera", "Camera: {}");
    WriteAsset("templates/sample/notice", "Notice: {}");
    WriteAsset("templates/sample/backdrop", "Image: {}");
    WriteAsset("templates/sample/loading", R"(
LoadingManager: {LoadingController: "@Overlay"}
children:
  - {name: Overlay, Canvas: {}, CanvasLoadingController: {Canvas: "@Overlay"}})");
    WriteAsset("templates/sample/scenes", R"(
SceneManager: {InputBlocker: "@Blocker", VisibleOverlayTemplate: templates/sample/backdrop}
children:
  - {name: Blocker, Canvas: {}})");
    // PageData names the scene "Page" for every title but "missing", so this one asset serves
    // nearly all pages and they differ only by their data.
    WriteAsset("scenes/page", R"(
Page: {}
Canvas: {}
CanvasScaler: {UiScaleMode: ScaleWithScreenSize, ReferenceResolution: [750, 1334], ScreenMatchMode: Expand})");
    Stage::Current().LoadScene("Bootstrapper");
    WaitForPage("home");
    // Drops what the boot recorded, so tests begin with an empty journal.
    TakeJournal();
}

SampleAppTest::~SampleAppTest() {
    // Tearing down the stage can still add entries and use platform services, so the journal is
    // emptied after it and the platform is cleared last.
    RestartStage();
    TakeJournal();
    Platform::Clear();
}

void SampleAppTest::WaitForPage(const std::string& title) {
    // Looks at the last entry alone. An older "DidAppear" of the same title still at the end would
    // satisfy it at once, and a hook noted right after it in the same frame would hide it. A
    // failed assertion returns from this function only, not from the test.
    ASSERT_TRUE(StepUntil([&] { return !journal.empty() && journal.back() == title + " DidAppear"; }));
}

void SampleAppTest::PressBack() {
    // Longer than the 0.3 s in which a press after a handled one is ignored, so consecutive calls
    // all count.
    Advance(0.4);
    EventSystem::Current().Feed(KeyInput{Key::Back, true});
    EventSystem::Current().Feed(KeyInput{Key::Back, false});
    Step();
}

}  // namespace Velkor::Sample
