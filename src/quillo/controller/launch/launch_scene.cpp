/*
 * Runs the boot in three phases and then opens the first screen. The first appearance runs the
 * launch and pre-consent phases. If consent has to be shown, ConsentScene is pushed and the boot
 * stops there; when it pops, DidAppear runs again, finds the result and goes on to the
 * post-consent phase. Otherwise that phase follows at once. The home's scene is prepared
 * alongside, and its task is awaited before this screen is left.
 */
#include "quillo/controller/launch/launch_scene.h"

#include "base/field_table.h"
#include "engine/assets/assets.h"
#include "quillo/controller/deeplink/deeplink_handler.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/launch/launch_extensions.h"
#include "quillo/controller/launch/launch_scene_data.h"
#include "quillo/controller/launch/launch_widgets.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/settings/consent.h"
#include "quillo/domain/settings/settings.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/notification/i_notification_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/settings/i_consent_service.h"
#include "quillo/service/settings/i_settings_service.h"
#include "quillo/view/widgets/logo_view.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/pellum/i_version_service.h"
#include "tamsel/plugins/web_view/web_view_controller.h"
#include "tamsel/util/safe_area.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Tamsel::Engine::SceneManager;

FIELD_TABLE(LaunchScene, (Tamsel::Engine::BaseScene), SplashScreen_, Mascot_, SplashMascot_, LogoView_,
            ProgressBarController_, TipsController_, VersionInfoTextController_, PlayerIdTextController_);

Task<> LaunchScene::DidLoad() {
    GetPersistentObject<HeaderController>()->Hide(0);
    GetManager<Tamsel::Engine::LoadingManager>()->GetComponentInChildren<OverlayLoadingController>()->Init(
        GetService<IQuilloAnalyticsService>());
    // Subscribed before DidAppear starts the boot, so a login completed during any phase reaches
    // SetupPlayerId.
    GetService<IAccountService>()->OnLoginCompleted.Add(Bind(this, &LaunchScene::SetupPlayerId));
    return CompletedTask();
}

Task<> LaunchScene::DidAppear() {
    // Set at each appearance, so after the consent screen the time sent with loading_end counts
    // from the return to this scene.
    LoadStarted_ = DateTime::Now();
    NavigationPrepared_ = Assets::PrepareScene(NavigationSceneData::NameOfScene());
    // The XP road opens from the home, and its file alone would fill the frame it opens in. It comes after the home's
    // scene, which the launch waits for, and what the launch leaves undone the home's first quiet frames build.
    NavigationPrepared_->WhenDone([] { Assets::PrepareScene(XpRoadSceneData::NameOfScene()); });
    ProgressBarController_->SetProgress(0);
    // No result means the boot has yet to run its first two phases. With one, the player is back
    // from the consent screen and those phases must not run twice.
    if (!TryGetSceneDataResult<ConsentSceneDataResult>()) return StartPreConsentBoot();
    SetupLogoTipsAndVersionInfo();
    return FinishBoot();
}

void LaunchScene::OnUpdate() {
    const bool underAlert = Application().GetManager<Tamsel::Engine::AlertManager>()->IsShowingAlert();
    Mascot_->SetActive(!underAlert);
    SplashMascot_->SetActive(!underAlert);
}

// The splash screen stays up through the first phase, since SetupLogoTipsAndVersionInfo is what
// hides it. The consent check comes after the second phase.
Task<> LaunchScene::StartPreConsentBoot() {
    co_await StartBootLaunch();
    SetupLogoTipsAndVersionInfo();
    co_await StartBootPreConsent();
    co_await ShowConsentOrContinueBoot();
}

// When consent is needed, the task completes as soon as the scene is pushed, without calling
// FinishBoot. The boot then rests until ConsentScene pops and DidAppear picks it up, so nothing
// placed after this call may assume that the boot is over.
Task<> LaunchScene::ShowConsentOrContinueBoot() {
    if (!GetService<IConsentService>()->Consent()->Show) return FinishBoot();
    GetManager<SceneManager>()->Push(New<ConsentSceneData>());
    return CompletedTask();
}

Task<> LaunchScene::FinishBoot() {
    co_await StartBootPosConsent();
    co_await OnPosConsentBootFinished();
}

// Only the progress is used here. The bootable, its state and the success flag are ignored, so a
// failed load merely moves the bar.
Task<> LaunchScene::OnBootableLoadCompleted(Tamsel::Engine::BootObject, Tamsel::Engine::BootState, bool,
                                            float progress) {
    ProgressBarController_->SetProgress(progress);
    return CompletedTask();
}

// Runs a second time when the player returns from the consent screen, so each step in it has to
// bear repeating.
void LaunchScene::SetupLogoTipsAndVersionInfo() {
    const auto language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    LogoView_->SetActive(true);
    LogoView_->SetLogo(LaunchExtensions::LanguageToLogo(language));
    TipsController_->Init();
    VersionInfoTextController_->SetText(GetService<IApplicationService>()->GetVersionAndBuildNumber());
    SplashScreen_->SetActive(false);
}

// Serves one login and then unsubscribes, so a later login leaves the text as it is. Remove gets a
// newly built Bind, which relies on two binds of the same object and method comparing equal.
void LaunchScene::SetupPlayerId() {
    const auto account = GetService<IAccountService>();
    PlayerIdTextController_->SetText(account->PlayerLocal()->Id.ToString());
    account->OnLoginCompleted.Remove(Bind(this, &LaunchScene::SetupPlayerId));
}

Task<> LaunchScene::OnPosConsentBootFinished() {
    const auto tracker = GetService<IQuilloAnalyticsService>();
    tracker->webview_version(Tamsel::Plugins::UserAgentAccessor::GetDefaultUserAgent());
    tracker->http_user_agent_version(Tamsel::Plugins::UserAgentAccessor::GetHttpUserAgent());
    tracker->xp_road_info(GetService<IConfigService>()->Config()->XpRoadConfig);

    GetService<INotificationService>()->CheckNotificationClicked();
    GetPersistentObject<Engine::BannerNotificationController>()->Setup(
        GetService<IPartidaService>(), GetService<IImageFetcherService>(),
        GetService<ISettingsService>()->Settings()->IsBannerNotificationsOn, GetManager<Engine::IAudioManager>());
    GetPersistentObject<Tamsel::Util::SafeArea>()->ForceUpdate();
    GetService<Tamsel::Pellum::IVersionService>()->UpdateLastBootedVersion();

    // Sent before LeaveForFirstScreen, so any further wait for the home's scene is not part of the
    // reported time.
    tracker->loading_end((DateTime::Now() - LoadStarted_).Seconds(), GetService<IConsentService>()->Consent()->Show);
    return LeaveForFirstScreen();
}

Task<> LaunchScene::LeaveForFirstScreen() {
    // A returning player's boot may end before the home's scene has been built. This screen stays until it has, since
    // the first screen has no frames to spare for it.
    if (NavigationPrepared_) co_await *NavigationPrepared_;
    // The scene may have been destroyed while the task was suspended; navigating from here would
    // then act for a screen that is gone.
    if (IsDestroyed()) co_return;
    const auto deeplink = GetManager<Engine::IDeeplinkManager>();
    // Unknown stands for a launch without a destination and opens the home in place of this scene.
    // Any other intent is turned into a stack of scenes. Each path logs its own kind of session
    // start, so a launch counts as one or the other, not both.
    if (deeplink->Intent() == Engine::DeepLinkNavigationIntent::Unknown) {
        GetService<IQuilloAnalyticsService>()->session_begin();
        co_return GetManager<SceneManager>()->Replace(New<NavigationSceneData>());
    }

    const auto handler =
        New<DeeplinkHandler>(GetService<IGameplayClassicService>(), GetService<IMarathonService>(), SceneId::Launch);
    GetService<IQuilloAnalyticsService>()->push_session_begin(deeplink->Notification());
    const auto stacks = co_await handler->CreateSceneDataFromIntent(deeplink->Notification(), deeplink->Intent(),
                                                                    /*isLaunchScene=*/true);
    GetManager<SceneManager>()->PushStack(stacks);
}

}  // namespace Velkor::Quillo::Controller
