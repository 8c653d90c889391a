/*
 * Creates the game's services and registers each under the interface by which the rest of the
 * program asks for it. Most need only the shared utils; a few also take settings, collectible ids
 * or another object made here. Objects with more than one user are held in a local variable or a
 * field, so that all users get the same instance. The function relies on the managers from Setup
 * and leaves the banner service behind for SetupPersistentObjects.
 */
#include "base/lists.h"
#include "quillo/bootstrapper/bootstrapper.h"
#include "quillo/bootstrapper/quillo_config.h"
#include "quillo/service/account/account_service.h"
#include "quillo/service/ads/conversion_schema_service.h"
#include "quillo/service/ads/quillo_ad_service.h"
#include "quillo/service/analytics/analytics_events_service.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/application/application_service.h"
#include "quillo/service/collectibles/collectible_service.h"
#include "quillo/service/config/config_service.h"
#include "quillo/service/consensus/consensus_service.h"
#include "quillo/service/consent/consent_manager_plataform_service.h"
#include "quillo/service/content/language_content_service.h"
#include "quillo/service/daily/daily_goal_service.h"
#include "quillo/service/email/email_service.h"
#include "quillo/service/events_hall/events_hall_service.h"
#include "quillo/service/feature/feature_service.h"
#include "quillo/service/home/home_service.h"
#include "quillo/service/home/screen_status_service.h"
#include "quillo/service/idfa/idfa_service.h"
#include "quillo/service/image/image_fetcher_service.h"
#include "quillo/service/ladder/ladder_service.h"
#include "quillo/service/language/country_service.h"
#include "quillo/service/language/language_service.h"
#include "quillo/service/language/quillo_locale_service.h"
#include "quillo/service/liga/ranking_service.h"
#include "quillo/service/marathon/marathon_service.h"
#include "quillo/service/mission/mission_service.h"
#include "quillo/service/notification/banner_notification_service.h"
#include "quillo/service/notification/deep_link_service.h"
#include "quillo/service/notification/notification_service.h"
#include "quillo/service/offer/offer_service.h"
#include "quillo/service/partida/gameplay_classic_service.h"
#include "quillo/service/partida/palavra_service.h"
#include "quillo/service/partida/partida_service.h"
#include "quillo/service/player/player_service.h"
#include "quillo/service/profile/avatar_service.h"
#include "quillo/service/profile/profile_service.h"
#include "quillo/service/rate_app/rate_app_service.h"
#include "quillo/service/secret_word/secret_word_service.h"
#include "quillo/service/settings/consent_service.h"
#include "quillo/service/settings/keyboard_service.h"
#include "quillo/service/settings/settings_service.h"
#include "quillo/service/share/share_service.h"
#include "quillo/service/shop/quillo_shop_service.h"
#include "quillo/service/social/friends_service.h"
#include "quillo/service/social/invite_friends_service.h"
#include "quillo/service/social/social_service.h"
#include "quillo/service/text/text_downloader_service.h"
#include "quillo/service/text/text_service.h"
#include "quillo/service/tutorial/tutorial_service.h"
#include "quillo/view/skins/skins_manager.h"
#include "tamsel/analytics/analytics_service.h"
#include "tamsel/analytics/backend_analytics_sink.h"
#include "tamsel/core/app_settings.h"
#include "tamsel/pellum/internet_service.h"
#include "tamsel/pellum/locale_service.h"
#include "tamsel/pellum/version_service.h"
#include "tamsel/plugins/ads/mediation_sdk_manager.h"
#include "tamsel/plugins/att/att_service.h"
#include "tamsel/plugins/attribution/i_attribution_manager.h"
#include "tamsel/plugins/cloud_analytics/cloud_analytics_sink.h"
#include "tamsel/plugins/cloud_platform/i_cloud_platform_manager.h"
#include "tamsel/plugins/notification/backend_notification_service.h"

namespace Velkor::Quillo::Bootstrapper {
namespace {

using namespace Service;
using namespace Tamsel::Analytics;
using namespace Tamsel::Pellum;
using namespace Tamsel::Plugins;

// Reduces each configured language to its code and its DefaultLanguage value, the two things that
// the locale service is given. The order of the configuration is kept, and a language added there
// needs no change here.
std::vector<LanguageDefinition> LocalLanguageDefinitions() {
    return Lists::Select(QuilloConfig::LocalLanguages, [](const LocalLanguage& language) {
        return LanguageDefinition{language.Code, language.DefaultLanguage};
    });
}

}  // namespace

// Setup must have run, since both manager fields are read below, and SkinsManager_ and AppSettings
// must be set, since both are dereferenced. To add a service, register it under its interface;
// build it in a variable first if something else needs it too.
Ref<Tamsel::Service::IBaseApplicationService> Bootstrapper::RegisterServices(const ServiceUtils& utils) {
    // Kept with its concrete type because it has three uses: it is registered, passed to the
    // notification service and returned to the base class.
    const auto applicationService = New<ApplicationService>(utils, BaseApplication);
    // Stored in a field, not a local variable, because SetupPersistentObjects needs it after this
    // function has returned.
    BannerNotificationService_ = New<BannerNotificationService>(utils);
    // Four receivers for analytics. The first is the attribution manager itself, not a wrapper
    // around it, so the object in the plugin manager map also acts as a sink. Its header is
    // included here because the conversion to IAnalyticsSink needs the full type, which
    // bootstrapper.h only declares.
    const std::vector<Ref<IAnalyticsSink>> sinks{AttributionManager_, New<CloudAnalyticsSink>(CloudPlatformManager_),
                                                 New<LoggerSink>(), New<BackendAnalyticsSink>(utils)};
    // Built ahead of the registrations because the shop service takes it as an argument, well
    // before its own turn to be registered.
    const auto analyticsService = New<AnalyticsService>(utils, sinks);

    // The interface is named explicitly, as the argument alone would suggest the concrete class as
    // the key. Each service is constructed in its own statement, so the constructors run in the
    // order listed.
    RegisterService<IApplicationService>(applicationService);
    RegisterService<IVersionService>(New<VersionService>(utils));
    RegisterService<ITextService>(New<TextService>(utils));
    RegisterService<IInternetService>(New<InternetService>(utils));
    // Receives the languages as a finished list, so the general locale service does not depend on
    // QuilloConfig.
    RegisterService<ILocaleService>(New<LocaleService>(utils, LocalLanguageDefinitions()));
    RegisterService<ILanguageService>(New<LanguageService>(utils));
    RegisterService<ICountryService>(New<CountryService>(utils));
    RegisterService<ISettingsService>(New<SettingsService>(utils));
    // Gets its own section of the settings file beside the utils, as SocialService does further
    // down.
    RegisterService<IEmailService>(New<EmailService>(utils, AppSettings->Get<SupportSettings>()));
    RegisterService<ITextDownloaderService>(New<TextDownloaderService>(utils));
    RegisterService<ILanguageContentService>(New<LanguageContentService>(utils));
    RegisterService<IPartidaService>(New<PartidaService>(utils));
    RegisterService<IGameplayClassicService>(New<GameplayClassicService>(utils));
    // Not to be confused with INotificationService and IBannerNotificationService below: the three
    // are separate services under separate interfaces.
    RegisterService<IBackendNotificationService>(New<BackendNotificationService>(utils));
    RegisterService<IAccountService>(New<AccountService>(utils));
    RegisterService<IRankingService>(New<RankingService>(utils));
    RegisterService<ILadderService>(New<LadderService>(utils));
    RegisterService<IMarathonService>(New<MarathonService>(utils));
    RegisterService<ISecretWordService>(New<SecretWordService>(utils));
    RegisterService<IConsensusService>(New<ConsensusService>(utils));
    // The three id lists come from the same call and differ only in the skin type asked for. Their
    // position tells the constructor which is which, so the order Theme, Duda, Frame has to match
    // its parameters.
    RegisterService<ICollectibleService>(
        New<CollectibleService>(utils, SkinsManager_->GetCollectibleIds(View::SkinType::Theme),
                                SkinsManager_->GetCollectibleIds(View::SkinType::Duda),
                                SkinsManager_->GetCollectibleIds(View::SkinType::Frame)));
    RegisterService<IImageFetcherService>(New<ImageFetcherService>(utils));
    RegisterService<IConfigService>(New<ConfigService>(utils));
    RegisterService<IFeatureService>(New<FeatureService>(utils));
    RegisterService<IAvatarService>(New<AvatarService>(utils));
    RegisterService<IProfileService>(New<ProfileService>(utils));
    RegisterService<ISocialService>(New<SocialService>(utils, AppSettings->Get<SocialSettings>()));
    RegisterService<IFriendsService>(New<FriendsService>(utils));
    RegisterService<IPlayerService>(New<PlayerService>(utils));
    // Shares the analytics service that is registered a few lines below, so purchases and the rest
    // of the game report through the same four sinks.
    RegisterService<IQuilloShopService>(New<QuilloShopService>(utils, analyticsService));
    RegisterService<IEventsHallService>(New<EventsHallService>(utils));
    RegisterService<IDailyGoalService>(New<DailyGoalService>(utils));
    RegisterService<IConsentService>(New<ConsentService>(utils));
    RegisterService<IPalavraService>(New<PalavraService>(utils));
    // The existing object, not a new one; a second instance would split the analytics between two
    // services.
    RegisterService<IAnalyticsService>(analyticsService);
    RegisterService<IAnalyticsEventsService>(New<AnalyticsEventsService>(utils));
    RegisterService<IQuilloAnalyticsService>(New<QuilloAnalyticsService>(utils));
    // The ad service is given its two helpers ready made: a factory set to place banners at the
    // top centre on a clear background, and the mediation manager. The SDK key is read from the
    // ads settings, so that section must be present in the settings file.
    RegisterService<IQuilloAdService>(
        New<QuilloAdService>(utils, New<Ads::AdvertisementFactory>(Ads::BannerPosition::TopCenter, Color::Clear),
                             New<Ads::MediationSdkManager>(AppSettings->Get<Ads::AdsSettings>()->SdkKey)));
    RegisterService<IInviteFriendsService>(New<InviteFriendsService>(utils));
    // Takes the application service directly as a constructor argument, which is why that one is
    // created first.
    RegisterService<INotificationService>(New<NotificationService>(utils, applicationService));
    RegisterService<ITutorialService>(New<TutorialService>(utils));
    // Has to be the object in the field. Were a new one registered here, SetupPersistentObjects
    // would attach the on-screen controller to a service that nobody can look up.
    RegisterService<IBannerNotificationService>(BannerNotificationService_);
    // SetupConcreteManagers fetches this one by its interface to attach the deep link manager, so
    // it must be registered by then.
    RegisterService<IDeepLinkService>(New<DeepLinkService>(utils));
    RegisterService<IAttService>(New<AttService>(utils));
    RegisterService<IScreenStatusService>(New<ScreenStatusService>(utils));
    RegisterService<IRateAppService>(New<RateAppService>(utils));
    RegisterService<IShareService>(New<ShareService>(utils));
    RegisterService<IMissionService>(New<MissionService>(utils));
    RegisterService<IKeyboardService>(New<KeyboardService>(utils));
    RegisterService<IConsentManagerPlataformService>(New<ConsentManagerPlataformService>(utils));
    // Registered beside ILocaleService, not in its place; each interface leads to its own object.
    RegisterService<IQuilloLocaleService>(New<QuilloLocaleService>(utils));
    RegisterService<IHomeService>(New<HomeService>(utils));
    RegisterService<IConversionSchemaService>(New<ConversionSchemaService>(utils));
    RegisterService<IOfferService>(New<OfferService>(utils));
    RegisterService<IIdfaService>(New<IdfaService>(utils));
    // The base class gets the same object that is registered as IApplicationService, seen through
    // its base interface.
    return applicationService;
}

}  // namespace Velkor::Quillo::Bootstrapper
