/*
 * Supplies the game's own parts to the base bootstrapper through its overrides: application,
 * scenes, crypto, migrations, plugin managers and the objects that outlive a scene. The overrides
 * hand work to each other through fields, so their order matters. Setup makes two managers that
 * GetPluginManagers and RegisterServices share, and RegisterServices makes the banner service and
 * registers the deep link service that the later set-up steps need.
 */
#include "quillo/bootstrapper/bootstrapper.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/scene/stage.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/launch/launch_scene_data.h"
#include "quillo/controller/scene/ddol_scene.h"
#include "quillo/engine/application/application.h"
#include "quillo/engine/audio/audio_manager.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/engine/deeplink/deeplink_manager.h"
#include "quillo/service/crypto.h"
#include "quillo/service/datamapper/migrations.h"
#include "quillo/service/endpoints.h"
#include "quillo/service/notification/banner_notification_service.h"
#include "quillo/view/skins/skins_manager.h"
#include "tamsel/core/app_settings.h"
#include "tamsel/corvex/bag.h"
#include "tamsel/engine/alert/base_alert_controller.h"
#include "tamsel/pellum/pellum_service_code.h"
#include "tamsel/plugins/apple_sign_in/apple_sign_in_manager.h"
#include "tamsel/plugins/attribution/attribution_manager.h"
#include "tamsel/plugins/cloud_platform/cloud_platform_manager.h"
#include "tamsel/plugins/crash_reporting/crash_reporting_manager.h"
#include "tamsel/plugins/facebook/facebook_manager.h"
#include "tamsel/plugins/keychain/keychain_manager.h"
#include "tamsel/plugins/notification/notification_manager.h"
#include "tamsel/plugins/play_games/play_games_manager.h"
#include "tamsel/plugins/push_messaging/push_messaging_manager.h"
#include "tamsel/plugins/review/review_manager.h"
#include "tamsel/plugins/vibrations/vibrations_manager.h"
#include "tamsel/util/safe_area.h"

namespace Velkor::Quillo::Bootstrapper {
namespace {

using namespace Tamsel::Plugins;

// At 30 a frame lasts about 33 ms.
constexpr int FramesPerSecond = 30;

}  // namespace

// Lists the fields that are filled from outside the code. SkinsManager_ is marked Required because
// RegisterServices dereferences it without a check. The managers and the banner service are left
// out, since the methods below create them.
FIELD_TABLE(Bootstrapper, (Tamsel::Bootstrapper::BaseBootstrapper), (SkinsManager_, Required),
            AlertControllerTemplates_, AudioManagerTemplate_, SafeAreaTemplate_, BannerNotificationControllerTemplate_,
            HeaderControllerTemplate_);

// Gives a new instance, not a type, and a different one at each call.
Ref<Tamsel::Engine::BaseApplication> Bootstrapper::ApplicationType() const {
    return New<Engine::Application>();
}

Ref<Tamsel::Engine::BaseScene> Bootstrapper::DdolSceneType() const {
    return New<Controller::DdolScene>();
}

// Has to run before GetPluginManagers and RegisterServices, which would otherwise copy null
// references out of the two manager fields. It needs TamselSettings and AppSettings to be loaded
// already.
void Bootstrapper::Setup() {
    AttributionManager_ =
        New<AttributionManager>(TamselSettings->AppleAppStoreId, AppSettings->Get<AttributionSettings>());
    CloudPlatformManager_ = New<CloudPlatformManager>();
    Stage::Current().TargetFrameRate = FramesPerSecond;
}

Ref<Tamsel::Service::ICrypto> Bootstrapper::GetCrypto() const {
    return New<Service::Crypto>(*TamselSettings);
}

// Listed in ascending order of their numbers; a new migration continues the sequence at the end.
std::vector<Ref<Tamsel::DataMapper::IDatabaseMigration>> Bootstrapper::GetDatabaseMigrations() const {
    return {New<Service::Migration02>(), New<Service::Migration03>()};
}

// Each key is the interface by which a manager is looked up, so the value must implement that
// interface. Crash reporting and push messaging are built on the same CloudPlatformManager_ that
// is listed here, so all of them work with one instance.
Tamsel::Service::PluginManagerMap Bootstrapper::GetPluginManagers() {
    return {
        {typeid(IFacebookManager), New<FacebookManager>()},
        {typeid(IPlayGamesManager), New<PlayGamesManager>()},
        {typeid(IKeychainManager), New<KeychainManager>()},
        {typeid(IAppleSignInManager), New<AppleSignInManager>()},
        {typeid(IAttributionManager), AttributionManager_},
        {typeid(ICloudPlatformManager), CloudPlatformManager_},
        {typeid(ICrashReportingManager), New<CrashReportingManager>(CloudPlatformManager_)},
        {typeid(INotificationManager), New<NotificationManager>()},
        {typeid(IPushMessagingManager), New<PushMessagingManager>(CloudPlatformManager_)},
        {typeid(IReviewManager), New<ReviewManager>()},
    };
}

// Needs the services to be registered, because the deep link service is fetched from the
// application here.
void Bootstrapper::SetupConcreteManagers() {
    // What is kept is the result of Initialize, not that of New.
    const Ref<IVibrationsManager> vibrations = New<VibrationsManager>()->Initialize();
    BaseApplication->RegisterManager<IVibrationsManager>(vibrations.Get());

    // Created under the application and not under a scene. It is initialized and given the
    // vibrations manager before it is registered, so whoever looks it up finds it complete.
    const Handle<Engine::AudioManager> audio = Instantiate(AudioManagerTemplate_, BaseApplication);
    audio->Init();
    audio->SetVibrationsManager(vibrations);
    BaseApplication->RegisterManager<Engine::IAudioManager>(audio.Get());

    const auto deeplinks = New<Engine::DeeplinkManager>();
    // The listener is attached to the service that RegisterServices made, and the same object is
    // then registered as the manager.
    BaseApplication->GetService<Service::IDeepLinkService>()->SetListener(deeplinks);
    BaseApplication->RegisterManager<Engine::IDeeplinkManager>(deeplinks.Get());
}

void Bootstrapper::RegisterAlertControllers() {
    for (const auto& alertTemplate : AlertControllerTemplates_) RegistertAlertControllerTemplate(alertTemplate);
}

// Builds a small tree: the safe area hangs from the scene's canvas, and the banner and the header
// hang from the safe area. The safe area therefore has to be instantiated first.
void Bootstrapper::SetupPersistentObjects(const Handle<Tamsel::Engine::BaseScene>& dontDestroyScene) {
    Tamsel::Corvex::Bag::Create()->SetParent(BaseApplication);

    const auto safeArea = Instantiate(SafeAreaTemplate_, dontDestroyScene->GetCanvas());
    BaseApplication->RegisterPersistentObject(safeArea);

    const auto banner = Instantiate(BannerNotificationControllerTemplate_, safeArea);
    BaseApplication->RegisterPersistentObject(banner);
    // Links the on-screen controller to the service that RegisterServices stored in the field; the
    // field is null before that.
    BannerNotificationService_->SetControllerListener(banner);

    const auto header = Instantiate(HeaderControllerTemplate_, safeArea);
    // The application is passed twice because it fills both of the roles that Init asks for.
    header->Init(*BaseApplication, *BaseApplication);
    BaseApplication->RegisterPersistentObject(header);
}

Ref<Tamsel::Engine::ISceneData> Bootstrapper::GetFirstSceneData() const {
    return New<Controller::LaunchSceneData>();
}

// Tag selects the DescribeType overload for each enum without needing a value of it. The caller
// gets addresses, not copies, of the descriptions.
std::vector<const EnumType*> Bootstrapper::GetServiceCodeEnumTypes() const {
    return {&DescribeType(Tag<Service::QuilloServiceCode>{}), &DescribeType(Tag<Tamsel::Pellum::PellumServiceCode>{})};
}

}  // namespace Velkor::Quillo::Bootstrapper
