/*
 * Builds a working set of Tamsel services for tests, on real files in a temporary folder, with a
 * recording application in place of the game. Restart fills App and Utils, and services are then
 * made from those by Add. Time passes only through the virtual clock: the run methods take turns
 * between settling background work and stepping one frame. What services ask of the application
 * ends up as plain strings in its Requests, in the order of the calls.
 */
#include "support/tamsel/service_bench.h"

#include "base/lists.h"
#include "platform/platform.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/pellum/device_info.h"
#include "tamsel/pellum/file_cache.h"
#include "tamsel/pellum/persistent_data_io.h"
#include "tamsel/pellum/streaming_assets_reader.h"
#include "tamsel/service/base_crypto.h"
#include "tamsel/service/http_caller.h"

namespace Velkor::Testing {

using namespace Tamsel;

namespace {

constexpr TimeSpan Frame = TimeSpan::FromMilliseconds(50);
// Measured on the virtual clock, so a test that waits this long runs 6000 frames of 50 ms.
constexpr TimeSpan LongestWait = TimeSpan::FromMinutes(5);

struct Cipher : Service::BaseCrypto {
    explicit Cipher(const std::string& key) : BaseCrypto(Guid::Parse(key)) {}
};

struct Mailer : Pellum::IEmailSender {
    void SetExternalUrlHandler(const Weak<Pellum::IExternalUrlHandler>& handler) override { Handler = handler; }
    void Send(const std::string& subject, const std::string& body, const std::string& address) override {
        // Goes straight through Handler, so SetExternalUrlHandler has to be called before the
        // first mail.
        Handler->OpenUrl("mailto:" + address + "?subject=" + subject + "&body=" + body);
    }

    Weak<Pellum::IExternalUrlHandler> Handler;
};

struct ApplicationService : Service::BaseApplicationService {
    using BaseApplicationService::BaseApplicationService;
    Task<> ShutdownServices() override { return CompletedTask(); }
};

struct PauseKey : Core::ISkipPauseKey {
    explicit PauseKey(Weak<TestApplication> app) : App(std::move(app)) {}
    void Unskip() override { App->Requests.push_back("Unskip"); }

    // Weak, so that a key kept past a Restart does not hold the former application alive.
    Weak<TestApplication> App;
};

Ref<Core::TamselSettings> ShippedSettings() {
    const auto file = Jalvo::Json::Parse(Files::Read(AssetRoots().front() / "tamsel/appsettings.json"));
    return Jalvo::JalvoConverter().ToObject<Ref<Core::TamselSettings>>(file[Core::TamselSettings::SectionName]);
}

}  // namespace

void TestApplication::RegisterPauseListener(const Ref<Core::IPauseListener>& listener) {
    PauseListeners.push_back(listener);
}

void TestApplication::UnRegisterPauseListener(const Ref<Core::IPauseListener>& listener) {
    Lists::Remove(PauseListeners, listener);
}

Ref<Core::ISkipPauseKey> TestApplication::SkipPause(std::source_location) {
    Requests.push_back("SkipPause");
    return New<PauseKey>(this);
}

Ref<Core::IService> TestApplication::ResolveService(const std::type_info& type, bool) const {
    // Throws instead of returning null, so a test that forgot an Add fails with the name of the
    // type it lacks.
    if (!Services.contains(type)) throw KeyNotFoundError("The test has not added " + ShortNameOf(type));
    return Services.at(type);
}

ServiceBench::ServiceBench(const std::string& baseUrl) : baseUrl_(baseUrl) {
    Platform::Set<Platform::IDevice>(Device);
    Restart();
}

ServiceBench::~ServiceBench() {
    // Work is cancelled and then settled while the members it may use still exist; the platform
    // goes last, as finishing work may still ask for the device.
    CancelPendingTasks();
    MainThread::Settle();
    Platform::Clear();
}

void ServiceBench::Restart() {
    // A new application starts with no services, so a test must Add its own again after each
    // Restart. Folder, Clock and Device stay as they are.
    App = New<TestApplication>();
    const auto settings = ShippedSettings();
    settings->BaseUrl = baseUrl_;
    // The same path on every Restart, which is how stored data outlives the application.
    const std::string root = Folder.Path() / settings->PrivateName;

    Utils = {};
    Utils.TamselSettings = settings;
    Utils.ServiceProvider = App;
    Utils.DeviceInfo = New<Pellum::DeviceInfo>();
    Utils.PersistentDataIO = New<Pellum::PersistentDataIO>(root);
    // The order matters from here on: the cache takes the PersistentDataIO made above, and
    // ApiCaller takes the HttpCaller and the DeviceInfo.
    Utils.FileCache = New<Pellum::FileCache>(Utils.PersistentDataIO);
    Utils.StreamingAssetsReader = New<Pellum::StreamingAssetsReader>(AssetRoots().front() / settings->PrivateName);
    Utils.HttpCaller = Transport ? Transport : New<Service::HttpCaller>();
    Utils.ApiCaller = New<Service::ApiCaller>(Utils.HttpCaller, baseUrl_, settings->Version, settings->BuildNumber,
                                              Utils.DeviceInfo->TypeId(), New<Cipher>(settings->CipherKey),
                                              Service::HttpData::Names());
    Utils.DatabaseManager = New<DataMapper::DatabaseManager>(New<DataMapper::Database>(
        DataMapper::Connection{root + "/dm"}, std::vector<Ref<DataMapper::IDatabaseMigration>>(), true));
    Utils.EmailSender = New<Mailer>();
    // Comes last because Add hands Utils to the service as it stands at that moment.
    Add<Service::IBaseApplicationService, ApplicationService>(App);
}

void ServiceBench::RunFor(TimeSpan span) {
    SettleBackgroundWork();
    // Runs whole frames only: a span of 120 ms takes three frames and moves the clock by 150 ms. A
    // span of zero settles the work and runs no frame.
    for (TimeSpan passed; passed < span; passed += Frame) {
        Step(Frame);
        SettleBackgroundWork();
    }
}

void ServiceBench::Step(TimeSpan span) {
    // The clock moves first, so that the frame already sees the new time.
    Clock.Advance(span);
    Engine.Step();
}

void ServiceBench::RunUntilDone(const Task<>& task) {
    SettleBackgroundWork();
    // Returns normally when the limit is reached, even if the task is still unfinished.
    for (TimeSpan passed; !task.IsCompleted() && passed < LongestWait; passed += Frame) RunFor(Frame);
}

void ServiceBench::SettleBackgroundWork() const {
    MainThread::Settle(std::chrono::seconds(30), IsWithholdingAnswers);
}

}  // namespace Velkor::Testing
