/*
 * Brings up nearly the whole service layer without any screens and boots it in a fixed order
 * against the local server. Start and Restart both register every service through AddServices and
 * then run Boot, which loads the locale, logs in, fetches the configuration and lets the services
 * read their data. PlainAccount takes the place of the real account service, and the analytics
 * context reads the player and the configuration from the registered services. The remaining
 * methods look at the booted game or play on it.
 */
#include "support/service/game_bench.h"

#include "quillo/domain/config/config.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/conversion_schema_service.h"
#include "quillo/service/ads/quillo_ad_service.h"
#include "quillo/service/analytics/analytics_events_service.h"
#include "quillo/service/application/application_service.h"
#include "quillo/service/collectibles/collectible_service.h"
#include "quillo/service/config/config_service.h"
#include "quillo/service/consensus/consensus_service.h"
#include "quillo/service/content/language_content_service.h"
#include "quillo/service/daily/daily_goal_service.h"
#include "quillo/service/events_hall/events_hall_service.h"
#include "quillo/service/feature/feature_service.h"
#include "quillo/service/home/home_service.h"
#include "quillo/service/home/screen_status_service.h"
#include "quillo/service/ladder/ladder_service.h"
#include "quillo/service/language/country_service.h"
#include "quillo/service/language/language_service.h"
#include "quillo/service/language/quillo_locale_service.h"
#include "quillo/service/liga/ranking_service.h"
#include "quillo/service/marathon/marathon_service.h"
#include "quillo/service/mission/mission_service.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/partida/gameplay_classic_service.h"
#include "quillo/service/partida/palavra_service.h"
#include "quillo/service/partida/partida_service.h"
#include "quillo/service/player/player_service.h"
#include "quillo/service/profile/avatar_service.h"
#include "quillo/service/profile/profile_service.h"
#include "quillo/service/secret_word/secret_word_service.h"
#include "quillo/service/settings/consent_service.h"
#include "quillo/service/settings/keyboard_service.h"
#include "quillo/service/settings/settings_service.h"
#include "quillo/service/social/friends_service.h"
#include "quillo/service/social/social_service.h"
#include "quillo/service/text/text_downloader_service.h"
#include "quillo/service/tutorial/tutorial_service.h"
#include "tamsel/analytics/analytics_service.h"
#include "tamsel/pellum/internet_service.h"
#include "tamsel/pellum/locale_service.h"
#include "tamsel/plugins/ads/mediation_sdk_manager.h"
#include "tamsel/plugins/apple_sign_in/apple_sign_in_manager.h"
#include "tamsel/plugins/facebook/facebook_manager.h"
#include "tamsel/plugins/keychain/keychain_manager.h"
#include "tamsel/plugins/play_games/play_games_manager.h"

namespace Velkor::Quillo::Service {

using namespace Tamsel::Analytics;
using Tamsel::Pellum::ILocaleService;

namespace {

/// An account on the server, without the social networks and the keychain that the real service brings along.
class PlainAccount : public BaseService, public virtual IAccountService {
public:
    using BaseService::BaseService;

    bool HasToken() const override { return Auth_ != nullptr; }
    Ref<Domain::PlayerLocal> PlayerLocal() const override { return Player_; }
    void LoadLocalAccountInfo() override {
        // Null when nothing has been saved; then no token is set up, and LoginOrRegister will
        // register.
        Auth_ = LoadDocument<Domain::AuthData>();
        if (Auth_) ApiCaller->SetupToken(Auth_->Token);
    }
    Task<ServiceResponse<>> LoginOrRegister() override {
        // Noted before the registration fills Auth_, because ToPlayerLocal below still has to be
        // told whether the account is new.
        const bool isNew = !Auth_;
        if (isNew) {
            // There is no token to send yet; this answer is what brings it.
            const auto registered = co_await ApiCaller->Call<Model::Response::PlayerRegister>(
                EndPoints::Player_Register, /*withToken=*/false);
            // Saved and then read back, so a new account takes the same path as a stored one. This
            // also hands the token to ApiCaller, which the login below needs.
            SaveDocument(registered.Record->GetAuthData());
            LoadLocalAccountInfo();
        }
        // A new account logs in as well, since only its credentials are taken from the
        // registration; the player comes from this answer.
        const auto login = co_await ApiCaller->Call<Model::Response::PlayerRefresh>(EndPoints::Player_Login);
        Player_ = login.Record->ToDomain()->ToPlayerLocal(Auth_, isNew);
        co_return login;
    }
    // Conflicts come from connecting a social account, which this class does not support, so a
    // test that gets here fails.
    void ResolveConflict(bool, Domain::LoginType, const Ref<Domain::PlayerSocialConnect>&) override { FAIL(); }
    Task<ServiceResponse<>> EraseAccountData() override { return Task<ServiceResponse<>>::Cancelled(); }

private:
    // Null until an account has been loaded or registered.
    Ref<Domain::AuthData> Auth_;
    // Null until a login has been answered, and replaced by a new object on each login.
    Ref<Domain::PlayerLocal> Player_;
};

// Looks the services up on every call and not in the constructor, because AddServices creates it
// before the configuration and tutorial services are registered.
struct BootedContext : TestTrackerContext {
    explicit BootedContext(const Ref<Testing::TestApplication>& app) : App(app) {}
    Ref<Domain::PlayerLocal> PlayerLocal() const override { return App->GetService<IAccountService>()->PlayerLocal(); }
    Ref<Domain::Config> Config() const override { return App->GetService<IConfigService>()->Config(); }
    bool IsOnboarding() const override { return App->GetService<ITutorialService>()->OnboardingTutorial()->Ongoing; }

    // Weak, since the application holds the analytics service that is given this context; a strong
    // reference would close a circle.
    Weak<Testing::TestApplication> App;
};

}  // namespace

void GameBench::Start(int level) {
    Phone->StartApp();
    // Sent before Boot, so that the level is in force when the player registers and logs in.
    Switch("level " + std::to_string(level));
    AddServices();
    Boot();
}

void GameBench::Restart() {
    // Only the bench's application and its services begin anew. The phone and the server carry on,
    // so neither StartApp nor the level switch is repeated.
    Bench.Restart();
    AddServices();
    Boot();
}

void GameBench::AddPluginServices() {
    using namespace Tamsel::Plugins;
    Bench.Utils.PluginManagers = {
        {typeid(IAppleSignInManager), New<AppleSignInManager>()},
        {typeid(IFacebookManager), New<FacebookManager>()},
        {typeid(IKeychainManager), New<KeychainManager>()},
        {typeid(IPlayGamesManager), New<PlayGamesManager>()},
    };
    // Filled in by hand, so that no settings file is read here.
    const auto social = New<SocialSettings>();
    social->FacebookNonce = "test";
    Bench.Add<ISocialService, SocialService>(social);
    Bench.Add<Tamsel::Pellum::IInternetService, Tamsel::Pellum::InternetService>();
    Bench.Add<IQuilloAdService, QuilloAdService>(
        New<Ads::AdvertisementFactory>(Ads::BannerPosition::TopCenter, Color()), New<Ads::MediationSdkManager>("test"));
}

void GameBench::AddServices() {
    using Tamsel::Pellum::LanguageDefinition;
    using Ids = std::vector<std::string>;
    AddPluginServices();
    Bench.Add<ILocaleService, Tamsel::Pellum::LocaleService>(std::vector<LanguageDefinition>{{"en", true}, {"pt"}});
    Bench.Add<IAccountService, PlainAccount>();
    Bench.Add<IApplicationService, ApplicationService>(Bench.App);
    Bench.Add<IAnalyticsService, AnalyticsService>(std::vector<Ref<IAnalyticsSink>>{Sink});
    Bench.Add<IAnalyticsEventsService, AnalyticsEventsService>();
    // Takes the place of the plain TestTrackerContext that AccountBench uses, so that events can
    // draw on the real player, configuration and onboarding state.
    Bench.Add<IQuilloAnalyticsService, QuilloAnalyticsService>(New<BootedContext>(Bench.App));
    Bench.Add<ICollectibleService, CollectibleService>(Ids{"default", "ocean"}, Ids{"default"}, Ids{"default"});
    Bench.Add<IFriendsService, FriendsService>();
    Bench.Add<IHomeService, HomeService>();
    Bench.Add<IAvatarService, AvatarService>();
    Bench.Add<IConfigService, ConfigService>();
    Bench.Add<IConversionSchemaService, ConversionSchemaService>();
    Bench.Add<IConsensusService, ConsensusService>();
    Bench.Add<IConsentService, ConsentService>();
    Bench.Add<ICountryService, CountryService>();
    Bench.Add<IDailyGoalService, DailyGoalService>();
    Bench.Add<IEventsHallService, EventsHallService>();
    Bench.Add<IFeatureService, FeatureService>();
    Bench.Add<IGameplayClassicService, GameplayClassicService>();
    Bench.Add<IKeyboardService, KeyboardService>();
    Bench.Add<ILadderService, LadderService>();
    Bench.Add<ILanguageService, LanguageService>();
    Bench.Add<ILanguageContentService, LanguageContentService>();
    Bench.Add<IMarathonService, MarathonService>();
    Bench.Add<IMissionService, MissionService>();
    Bench.Add<IPalavraService, PalavraService>();
    Bench.Add<IPartidaService, PartidaService>();
    Bench.Add<IPlayerService, PlayerService>();
    Bench.Add<IProfileService, ProfileService>();
    Bench.Add<IQuilloLocaleService, QuilloLocaleService>();
    Bench.Add<IRankingService, RankingService>();
    Bench.Add<IScreenStatusService, ScreenStatusService>();
    Bench.Add<ISecretWordService, SecretWordService>();
    Bench.Add<ISettingsService, SettingsService>();
    Bench.Add<ITextDownloaderService, TextDownloaderService>();
    Bench.Add<ITutorialService, TutorialService>();
}

// The order matters. Many calls only start a request, and the matching WaitFor call gives the task
// to wait on; what depends on an answer has to stay below its wait.
void GameBench::Boot() {
    Get<ILocaleService>()->CreateOfflineLocale();
    // The player's locale is settled before the languages are updated, and both before the login.
    Get<IQuilloLocaleService>()->LoadOrCreatePlayerLocale();
    Data(Get<IQuilloLocaleService>()->WaitForLoadOrCreatePlayerLocale());
    Get<ILanguageService>()->UpdateLanguages();
    Data(Get<ILanguageService>()->WaitForUpdateLanguagesCallCompletion());
    // Has to precede the login: PlainAccount registers a new account whenever Auth_ is null, so
    // without this line a restart would lose its player.
    Get<IAccountService>()->LoadLocalAccountInfo();
    Data(Get<IAccountService>()->LoginOrRegister());

    // From here on BootedContext has a player to give; before the login its PlayerLocal is null.
    Get<IQuilloAnalyticsService>()->Prepare();
    Get<IAnalyticsService>()->Enable();
    // These requests are started one after another without waiting, so they can run side by side.
    // The configuration, the ladder and the marathon are waited for below; the content and the
    // daily goal have no wait of their own here.
    Get<ILanguageContentService>()->UpdateLocalContent();
    Get<IConfigService>()->LoadConfig();
    Get<ILadderService>()->GetLadderList();
    Get<IMarathonService>()->MarathonBoot();
    Get<IDailyGoalService>()->GetDaily();
    Get<ISettingsService>()->LoadOrCreateSettings();
    Data(Get<IConfigService>()->WaitForLoadConfigCallCompletion());
    Data(Get<ILadderService>()->WaitForGetLadderListCallCompletion());
    Data(Get<IMarathonService>()->WaitForMarathonBootCallCompletion());
    // Set up only once the configuration has been waited for, as in AccountBench::Boot.
    Get<IFeatureService>()->SetupFeatures();
    Get<ITutorialService>()->ReadLocalData();
    Get<IScreenStatusService>()->LoadLocalData();
    Get<ISecretWordService>()->LoadData();
    Get<IKeyboardService>()->LoadOrCreateSettings();
    Bench.Await(Get<IMissionService>()->MissionBoot());
    Data(Get<ISocialService>()->InitSocialPlugins());
    Get<IQuilloAdService>()->PrepareQuilloAdService();
    Data(Get<IQuilloAdService>()->WaitForPrepareQuilloAdServiceCallCompletion());
    Get<IHomeService>()->Boot();
    // Gives whatever the boot has started and not waited for a second of the bench's time to
    // finish.
    Bench.RunFor(TimeSpan::FromSeconds(1));

    // Comes last, once the boot has run its course, so that what a test looks at afterwards starts
    // with its own actions and not with those of the boot. The result of Tracked is dropped on
    // purpose.
    Switch("forget");
    Tracked();
}

Ref<Domain::PlayerLocal> GameBench::Player() const {
    // Null until the login in Boot has been answered. Each login makes a new object, so ask again
    // after a Restart and do not keep the old one.
    return Get<IAccountService>()->PlayerLocal();
}

Ref<Domain::Config> GameBench::Config() const {
    return Get<IConfigService>()->Config();
}

Ref<Domain::ILanguage> GameBench::Language(const std::string& code) const {
    return Get<ILanguageService>()->GetLanguageByCode(code);
}

void GameBench::AnswerRound(const Domain::Partida& partida) {
    // Every category is answered with its own revealed answer, so the round holds no wrong or
    // empty ones.
    for (const auto& category : partida.RodadaAtual->Categorias) category->Responder(category->GetRespostaRevelada());
    // The thirty seconds are handed to the round directly; the bench's clock does not move. They
    // come after the answers, which are therefore all in before the round's time passes.
    partida.RodadaAtual->OnTimePassed(TimeSpan::FromSeconds(30));
    partida.RodadaAtual->Duda(partida.GameMode());
}

void GameBench::ExpectWalletInStepWithServer() {
    // Asks the server directly and not through LoginOrRegister, which would replace the local
    // player with the server's answer and so compare the server with itself.
    const auto login =
        Bench.Await(Bench.Utils.ApiCaller->Call<Model::Response::PlayerRefresh>(EndPoints::Player_Login));
    // EXPECT and not ASSERT, so one run shows every difference: with 130 coins here and 100 on the
    // server, the gems and lives are still compared.
    EXPECT_EQ(Player()->Bank->Coins(), login.Record->Bank->Coins);
    EXPECT_EQ(Player()->Bank->Gems(), login.Record->Bank->Gems);
    EXPECT_EQ(Player()->Bank->Vidas(), login.Record->Bank->Vidas);
}

}  // namespace Velkor::Quillo::Service
