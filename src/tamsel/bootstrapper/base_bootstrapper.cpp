/*
 * Turns the first scene into a running program, step by step in one coroutine, Boot. The steps
 * hand their results on through members: the application object comes first and becomes the parent
 * of nearly everything, then the settings are read, and the persistent scene and the service
 * utilities are built from both. Services are registered before the game's managers, the DI
 * provider and the framework's managers, as each stage may use what the ones before it left.
 * Moving a step up means checking which members it reads.
 */
#include "tamsel/bootstrapper/base_bootstrapper.h"

#include <set>

#include "base/field_table.h"
#include "base/format.h"
#include "base/logging.h"
#include "engine/scene/scene.h"
#include "engine/text/font_face.h"
#include "platform/i_app_environment.h"
#include "platform/platform.h"
#include "tamsel/core/app_settings.h"
#include "tamsel/data_mapper/database.h"
#include "tamsel/data_mapper/session.h"
#include "tamsel/di/service_provider.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"
#include "tamsel/engine/tooltip/tooltip_manager.h"
#include "tamsel/pellum/device_info.h"
#include "tamsel/pellum/email_sender.h"
#include "tamsel/pellum/file_cache.h"
#include "tamsel/pellum/image_fetcher.h"
#include "tamsel/pellum/persistent_data_io.h"
#include "tamsel/pellum/share_native.h"
#include "tamsel/pellum/streaming_assets_reader.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/threading/v_task.h"
#include "tamsel/util/canvas_extension.h"

namespace Velkor::Tamsel::Bootstrapper {
namespace {

constexpr const char* SettingsFile = "appsettings.json";

Ref<Platform::IAppEnvironment> Environment() {
    return Platform::Get<Platform::IAppEnvironment>();
}

// Gives the new component rather than the object it sits on, which is a fresh child of the parent.
template <class T>
Handle<T> CreateUnder(const AnyObject& parent, std::string name) {
    return GameObject::Create(std::move(name), parent)->AddComponent<T>();
}

}  // namespace

FIELD_TABLE(BaseBootstrapper, (Component), LoadingManagerTemplate_, SceneManagerTemplate_, MainCameraTemplate_);

// Removes a camera that the scene brought along, since the boot makes its own from
// MainCameraTemplate_. The return ends the search, so just the first one found is destroyed; a
// scene without a camera is left as it is.
void BaseBootstrapper::OnCreate() {
    for (const Handle<GameObject>& root : GetScene()->Roots()) {
        if (const Handle<Camera> camera = root->GetComponentInChildren<Camera>()) return camera->DestroyObject();
    }
}

Task<> BaseBootstrapper::Boot() {
    Logger::Setup();
    Logger::Instance()->RegisterLoggerSink(New<EngineLoggerSink>());
    FontFace::StartReadingFonts();
    CreateApplication();
    co_await LoadSettings();
    CreateDdolScene();
    Setup();

    const Service::ServiceUtils serviceUtils = co_await CreateServiceUtils();
    // The argument is evaluated first: the game registers its own services inside
    // RegisterServices, and the application service that it returns is added after them.
    RegisterService<Service::IBaseApplicationService>(RegisterServices(serviceUtils));
    BaseApplication->ServicesRegistrationFinished();

    // The game's managers exist before SetupDIContainer runs, so that hook can refer to them. The
    // framework's managers have to wait for the container, because the scene manager's Init takes
    // ServiceProvider_.
    SetupConcreteManagers();
    CreateDIContainer();
    SetupFrameworkManagers();
    SetupPersistentObjects(DdolScene);
    co_await BaseApplication->StartApp(GetFirstSceneData());
}

void BaseBootstrapper::CreateApplication() {
    const Ref<Engine::BaseApplication> application = ApplicationType();
    GameObject::Create(Engine::BaseApplication::ApplicationObjectName)->AttachComponent(application);
    BaseApplication = application;

    MainCamera_ = Instantiate(MainCameraTemplate_, application);
    MainCamera_->SetName("MainCamera");
    application->Init(CultureHandler_);
    // Has to happen before the boot's first await, which is the reading of the settings.
    Threading::VTask::Init(GameObject::Create("VTask", application));
}

// Needs BaseApplication, which receives the finished settings at the end. A failed read throws
// IoError and so ends the boot.
Task<> BaseBootstrapper::LoadSettings() {
    const auto reader = New<Pellum::StreamingAssetsReader>(Environment()->StreamingAssetsPath() + "/tamsel");
    const auto file = co_await reader->LoadText({SettingsFile, SettingsFile});
    // The component may have been destroyed while the read was pending. The check leaves the
    // coroutine before it touches any member.
    DestroyToken().ThrowIfCancellationRequested();
    if (file.Fail()) throw IoError(Strings::Format("Cannot read {0}: {1}", SettingsFile, file.SupportCode.Error));

    AppSettings = New<Core::AppSettings>(Jalvo::Json::ParseObject(file.Data.value_or("")));
    TamselSettings = AppSettings->Get<Core::ITamselSettings>();
    // The environment's address wins over the file's. This changes the object that AppSettings
    // keeps in its cache, so later requests for the same type see it too, and it must be done
    // before CreateServiceUtils hands BaseUrl to the ApiCaller.
    TamselSettings->BaseUrl = Environment()->BaseUrlOverride().value_or(TamselSettings->BaseUrl);
    BaseApplication->SetTamselSettings(TamselSettings);
}

void BaseBootstrapper::CreateDdolScene() {
    const Handle<GameObject> ddol = GameObject::Create(Engine::BaseApplication::DdolSceneRootName, BaseApplication);
    const Ref<Engine::BaseScene> scene = DdolSceneType();
    GameObject::Create("DdolScene", ddol)->AttachComponent(scene);
    DdolScene = scene;
    // Needs the camera from CreateApplication and the canvas size from LoadSettings, so neither
    // step can move behind this one.
    Util::CanvasExtension::CreateCanvas("CanvasRoot", ddol, MainCamera_, TamselSettings->CanvasWidth,
                                        TamselSettings->CanvasHeight);
}

// Builds the utilities in order of dependence, as each constructor takes parts made above it.
// Nothing reaches the caller until the file cache is ready.
Task<Service::ServiceUtils> BaseBootstrapper::CreateServiceUtils() {
    const Core::TamselSettings& settings = *TamselSettings;
    // Both roots end in PrivateName. With "/data" as the persistent path and "demo" as the name,
    // files go to "/data/demo" and the database to "/data/demo/dm". A changed name therefore
    // leaves earlier data behind in the old folder.
    const std::string dataRoot = Environment()->PersistentDataPath() + "/" + settings.PrivateName;
    const std::string assetsRoot = Environment()->StreamingAssetsPath() + "/" + settings.PrivateName;

    Service::ServiceUtils utils{.TamselSettings = TamselSettings, .ServiceProvider = BaseApplication};
    utils.DeviceInfo = New<Pellum::DeviceInfo>(CultureHandler_.CultureInfo, CultureHandler_.RegionInfo);
    utils.PersistentDataIO = New<Pellum::PersistentDataIO>(dataRoot);
    utils.StreamingAssetsReader = New<Pellum::StreamingAssetsReader>(assetsRoot);
    utils.HttpCaller = New<Service::HttpCaller>();
    utils.ApiCaller =
        New<Service::ApiCaller>(utils.HttpCaller, settings.BaseUrl, settings.Version, settings.BuildNumber,
                                utils.DeviceInfo->TypeId(), GetCrypto(), GetApiCallerFixedHeaders());

    utils.FileCache = New<Pellum::FileCache>(utils.PersistentDataIO);
    // The cache is initialized before the image fetcher is given it.
    co_await utils.FileCache->Initialize();
    DestroyToken().ThrowIfCancellationRequested();

    utils.SpriteMaker = New<Pellum::SpriteMaker>();
    utils.ImageFetcher =
        New<Pellum::ImageFetcher>(utils.HttpCaller, utils.StreamingAssetsReader, utils.SpriteMaker, utils.FileCache);
    utils.EmailSender = New<Pellum::EmailSender>();
    utils.ShareNative = New<Pellum::ShareNative>();

    const DataMapper::Connection connection{dataRoot + "/dm"};
    const auto database = New<DataMapper::Database>(connection, GetDatabaseMigrations(), /*ofuscar=*/true);
    utils.DatabaseManager = New<DataMapper::DatabaseManager>(database);
    utils.PluginManagers = GetPluginManagers();
    co_return utils;
}

void BaseBootstrapper::CreateDIContainer() {
    DI::ServiceCollection serviceCollection(GameObject::Create("DIContainer", BaseApplication));
    SetupDIContainer(serviceCollection);
    // Built only after the subclass has filled the collection.
    ServiceProvider_ = New<DI::ServiceProvider>(serviceCollection);
}

void BaseBootstrapper::SetupFrameworkManagers() {
    using namespace Engine;
    const Handle<Engine::BaseApplication> application = BaseApplication;

    // The back manager comes first because the loading, alert and scene managers all take it in
    // their Init.
    const auto backManager = CreateUnder<BackManager>(application, "BackManager");
    backManager->Init();
    application->RegisterManager<BackManager>(backManager.Get());

    const auto loadingManager = Instantiate(LoadingManagerTemplate_, application);
    loadingManager->Init(backManager);
    application->RegisterManager<LoadingManager>(loadingManager.Get());

    // This one stays without Init and serves as a pattern: the main alert manager is a copy of it,
    // and the scene manager receives it beside that copy.
    const auto alertManagerTemplate = CreateUnder<AlertManager>(application, "AlertManager");
    const auto alertManager = Instantiate(alertManagerTemplate, application);
    alertManager->Init(backManager, application, application, MainCamera_, TamselSettings->CanvasWidth,
                       TamselSettings->CanvasHeight);
    alertManager->SetName("MainAlertManager");
    application->RegisterManager<AlertManager>(alertManager.Get());

    const auto sceneManager = Instantiate(SceneManagerTemplate_, application);
    sceneManager->Init(application, alertManagerTemplate, alertManager, backManager, MainCamera_, DdolScene,
                       ServiceProvider_);
    application->RegisterManager<SceneManager>(sceneManager.Get());
    application->SetSceneManager(sceneManager);
    // Must stay behind the scene manager's Init, which is handed the template.
    alertManagerTemplate->DestroyObject();

    application->RegisterManager<TooltipManager>(CreateUnder<TooltipManager>(application, "TooltipManager").Get());
    // Both hooks run last, since the two functions below find the alert and tooltip managers
    // through the application, where they must already be registered.
    RegisterAlertControllers();
    RegisterTooltipControllers();
}

void BaseBootstrapper::RegistertAlertControllerTemplate(const Handle<Engine::BaseAlertController>& alertTemplate) {
    BaseApplication->GetManager<Engine::AlertManager>()->RegisterAlertControllerTemplate(alertTemplate);
}

void BaseBootstrapper::RegisterTooltipControllerTemplate(const Handle<Engine::BaseTooltipController>& tooltipTemplate) {
    BaseApplication->GetManager<Engine::TooltipManager>()->RegisterTooltipControllerTemplate(tooltipTemplate);
}

// Gathers the values of all the enums in one set, and the first value that is already there
// throws. If a second enum also held 50101, the error would name that second enum. An empty list
// is an error as well, while a single enum has nothing to conflict with and returns early.
void BaseBootstrapper::VerifyServiceCodeEnums() const {
    const std::vector<const EnumType*> types = GetServiceCodeEnumTypes();
    if (types.empty()) throw InvalidOperationError("There should be one or more service code enums to evaluate");
    if (types.size() == 1) return;

    std::set<int> codes;
    for (const EnumType* type : types) {
        for (const EnumType::Member& member : type->Members()) {
            if (codes.insert(member.Value).second) continue;
            throw InvalidOperationError(
                Strings::Format("Service enums have conflicting codes, enum:{0}, code:{1}", type->Name, member.Value));
        }
    }
}

}  // namespace Velkor::Tamsel::Bootstrapper
