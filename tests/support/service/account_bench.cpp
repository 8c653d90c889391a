/*
 * Starts the account, social and shop services on a simulated phone, and can kill and start them
 * again within one test. Launch clears away the previous run, makes a new phone with the
 * remembered switches, registers the services and goes as far as the social plug-ins; Boot adds
 * the login and the configuration. The phone and the services are new after each launch, whereas
 * Switches_ and the server carry on.
 */
#include "support/service/account_bench.h"

#include "base/strings.h"
#include "quillo/service/account/account_service.h"
#include "quillo/service/analytics/analytics_events_service.h"
#include "quillo/service/config/config_service.h"
#include "quillo/service/feature/feature_service.h"
#include "quillo/service/notification/i_notification_service.h"
#include "quillo/service/offer/offer_service.h"
#include "quillo/service/player/player_service.h"
#include "quillo/service/shop/quillo_shop_service.h"
#include "quillo/service/social/friends_service.h"
#include "quillo/service/social/social_service.h"
#include "quillo/service/tutorial/tutorial_service.h"
#include "support/service/only_english.h"
#include "tamsel/analytics/analytics_service.h"
#include "tamsel/core/app_settings.h"
#include "tamsel/pellum/locale_service.h"
#include "tamsel/plugins/apple_sign_in/apple_sign_in_manager.h"
#include "tamsel/plugins/facebook/facebook_manager.h"
#include "tamsel/plugins/keychain/keychain_manager.h"
#include "tamsel/plugins/play_games/play_games_manager.h"

namespace Velkor::Quillo::Service {

using namespace Tamsel;
using namespace Tamsel::Plugins;

namespace {

/// Has the two ids that a login sends, and notes being cleared among the application's requests.
struct PushIds : INotificationService {
    explicit PushIds(Weak<Testing::TestApplication> app) : App(std::move(app)) {}

    std::string PushId() const override { return ""; }
    std::string CloudPushId() const override { return "cloud-id"; }
    void ClearNotifications() override { App->Requests.push_back("ClearNotifications"); }

    // From here to the listeners, the methods only satisfy the interface: this one completes at
    // once, so nothing that awaits it is held up, and the others do nothing.
    Task<ServiceResponse<>> InitAndGetPushId() override { co_return {}; }
    void LoadNotifications() override {}
    void EnableNotificationScheduling() override {}
    void RescheduleManualNotifications() override {}
    void TakeDown() override {}
    void AddRemoteNotificationListener(NotificationListener) override {}
    void RemoveRemoteNotificationListener(const NotificationListener&) override {}
    void AddLocalNotificationListener(NotificationListener) override {}
    void RemoveLocalNotificationListener(const NotificationListener&) override {}
    void AddGlobalNotificationListener(NotificationListener) override {}
    void RemoveGlobalNotificationListener(const NotificationListener&) override {}
    void CheckNotificationClicked() override {}

    // Weak because the application's Services own this object; a strong reference back would keep
    // both alive for good.
    Weak<Testing::TestApplication> App;
};

}  // namespace

// Ends the pending tasks and the phone while Bench and Server, which belong to the base class,
// still exist.
AccountBench::~AccountBench() {
    CancelPendingTasks();
    Phone = nullptr;
}

void AccountBench::Launch() {
    // The phone and the unfinished tasks of the last run go before the bench restarts, so that
    // none of them carries on into the new one. On the first launch the phone is null already.
    Phone = nullptr;
    CancelPendingTasks();
    Bench.Restart();
    // Lets the bench know when answers are being held back by the server, by the same test as
    // GameFixture::IsWithholdingAnswers.
    Bench.IsWithholdingAnswers = [this] { return Server.HeldCalls() > 0; };
    Phone = New<Platform::SimulatedPhone>(Bench.Folder.Path());
    Phone->SetServerUrl(Server.BaseUrl());
    // A new phone knows nothing of earlier calls to Set, so they are repeated, and before
    // StartApp, so that the app finds them in place.
    for (const auto& [name, position] : Switches_) Phone->SetSwitch(name, position);
    Phone->StartApp();

    AddServices();
    Get<Pellum::ILocaleService>()->CreateOfflineLocale();
    Data(Get<Pellum::ILocaleService>()->LoadOrCreatePlayerLocale());
    Get<IQuilloAnalyticsService>()->Prepare();
    Get<Analytics::IAnalyticsService>()->Enable();
    // Reads only what is stored on the device. The login is left to Boot, so that a test can use
    // Launch alone and log in, or not, by its own steps.
    Get<IAccountService>()->LoadLocalAccountInfo();
    Data(Social()->InitSocialPlugins());
}

void AccountBench::AddServices() {
    Bench.Utils.PluginManagers = {{typeid(IFacebookManager), New<FacebookManager>()},
                                  {typeid(IPlayGamesManager), New<PlayGamesManager>()},
                                  {typeid(IAppleSignInManager), New<AppleSignInManager>()},
                                  {typeid(IKeychainManager), New<KeychainManager>()}};
    // Read from the game's own assets, so the social service runs with the settings found there;
    // GameBench fills in its settings by hand instead.
    Core::AppSettings settings(Jalvo::Json::Parse(Files::Read(AssetRoots().front() / "tamsel/appsettings.json")));

    // These two are finished objects, put into the map under their interface. Bench.Add, in
    // contrast, is given a class and the arguments to construct it with.
    Bench.App->Services[typeid(INotificationService)] = New<PushIds>(Bench.App);
    Bench.App->Services[typeid(ILanguageService)] = New<OnlyEnglish>();
    Bench.Add<Pellum::ILocaleService, Pellum::LocaleService>(std::vector<Pellum::LanguageDefinition>{{"en", true}});
    // Kept because the shop service takes it as an argument, so analytics has to be added before
    // the shop.
    const auto dispatcher = Bench.Add<Analytics::IAnalyticsService, Analytics::AnalyticsService>(
        std::vector<Ref<Analytics::IAnalyticsSink>>{Sink});
    Bench.Add<IAnalyticsEventsService, AnalyticsEventsService>();
    Bench.Add<IQuilloAnalyticsService, QuilloAnalyticsService>(New<TestTrackerContext>());
    Bench.Add<IConfigService, ConfigService>();
    Bench.Add<IPlayerService, PlayerService>();
    Bench.Add<IFeatureService, FeatureService>();
    Bench.Add<ITutorialService, TutorialService>();
    Bench.Add<IAccountService, AccountService>();
    Bench.Add<ISocialService, SocialService>(settings.Get<SocialSettings>());
    Bench.Add<IFriendsService, FriendsService>();
    Bench.Add<IQuilloShopService, QuilloShopService>(dispatcher);
    Bench.Add<IOfferService, OfferService>();
}

void AccountBench::Boot() {
    Launch();
    Data(Get<IAccountService>()->LoginOrRegister());
    Get<IConfigService>()->LoadConfig();
    // LoadConfig only starts the request. The features are set up after this wait, when the
    // configuration has been answered.
    Data(Get<IConfigService>()->WaitForLoadConfigCallCompletion());
    Get<IFeatureService>()->SetupFeatures();
}

void AccountBench::Wipe() {
    // Leaves the phone and Switches_ alone and does not restart anything; a Launch afterwards
    // begins from the emptied data.
    Bench.Utils.DatabaseManager->ClearData();
}

void AccountBench::Set(const std::string& name, const std::string& position) {
    // Remembered for every later launch, the last position winning. Before the first launch there
    // is no phone, and remembering is all that happens.
    Switches_[name] = position;
    if (Phone) Phone->SetSwitch(name, position);
}

void AccountBench::Device(const std::string& line) {
    // Needs a launch first, as there is no phone before it. Unlike Set, the command is not
    // repeated on the next phone.
    Phone->Run(Strings::Split(line, " "));
}

}  // namespace Velkor::Quillo::Service
