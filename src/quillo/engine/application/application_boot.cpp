/*
 * Registers the boot as three ordered lists of steps: launch, before consent and after consent.
 * Each step names a service interface, one of its methods and a boot form; nothing is run here,
 * the methods are only handed over as template arguments. Services depend on each other through
 * position alone, so moving a line changes what a step may take for granted. A step placed between
 * a load and its waiting step must not rely on that load's response.
 */
#include "quillo/engine/application/application.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_conversion_schema_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/consent/i_consent_manager_plataform_service.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/home/i_home_service.h"
#include "quillo/service/home/i_screen_status_service.h"
#include "quillo/service/idfa/i_idfa_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/language/i_country_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/language/i_quillo_locale_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/notification/i_banner_notification_service.h"
#include "quillo/service/notification/i_deep_link_service.h"
#include "quillo/service/notification/i_notification_service.h"
#include "quillo/service/offer/i_offer_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/profile/i_profile_service.h"
#include "quillo/service/rate_app/i_rate_app_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "quillo/service/settings/i_consent_service.h"
#include "quillo/service/settings/i_keyboard_service.h"
#include "quillo/service/settings/i_settings_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/pellum/i_internet_service.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/pellum/i_version_service.h"

// The steps of the boot, in their order. Several loads come in two steps: an action starts the load, and a later step
// waits for its response, so that the steps in between run while it is under way.

#define BOOT_STEP(Form, Bootable, Method) \
    CreateBootObject<Bootable, &Bootable::Method, Tamsel::Engine::BootForm::Form>()

namespace Velkor::Quillo::Engine {

using namespace Service;
using Tamsel::Pellum::IInternetService;
using Tamsel::Pellum::ILocaleService;
using Tamsel::Pellum::IVersionService;

// Only fills the lists. Keep a step in the phase whose preconditions it needs, since a step that
// needs the consent answer cannot go into the first two.
void Application::SetupBoot() {
    SetupLaunchPhase();
    SetupPreConsentPhase();
    SetupPosConsentPhase();
}

void Application::SetupLaunchPhase() {
    AddLaunchBootable(BOOT_STEP(Action, IVersionService, SetCurrentSessionVersion));
    AddLaunchBootable(BOOT_STEP(Action, IQuilloAnalyticsService, Prepare));
    AddLaunchBootable(BOOT_STEP(Action, ILocaleService, CreateOfflineLocale));
    AddLaunchBootable(BOOT_STEP(Action, IInternetService, StartChecking));
    // Started here and waited for at the end of this phase, so LoadStrings runs while the player's
    // locale may still be loading.
    AddLaunchBootable(BOOT_STEP(Action, IQuilloLocaleService, LoadOrCreatePlayerLocale));
    AddLaunchBootable(BOOT_STEP(WithResponse, ITextService, LoadStrings));
    // Closes the launch phase, so the steps before consent begin with the player's locale settled.
    AddLaunchBootable(BOOT_STEP(WithResponse, IQuilloLocaleService, WaitForLoadOrCreatePlayerLocale));
}

void Application::SetupPreConsentPhase() {
    AddPreConsentBootable(BOOT_STEP(Action, ILanguageService, UpdateLanguages));
    AddPreConsentBootable(BOOT_STEP(Action, IAccountService, LoadLocalAccountInfo));
    // Started before the wait for the languages, so both calls overlap. If one took 2 seconds and
    // the other 3, the phase would wait for about 3 rather than 5.
    AddPreConsentBootable(BOOT_STEP(Action, IConsentService, GetConsent));
    AddPreConsentBootable(BOOT_STEP(WithResponse, ILanguageService, WaitForUpdateLanguagesCallCompletion));
    // The last step before the consent-dependent list. Without this wait, that list could start
    // before the answer to GetConsent is in.
    AddPreConsentBootable(BOOT_STEP(WithResponse, IConsentService, WaitForGetConsentCallCompletion));
}

void Application::SetupPosConsentPhase() {
    // The consent platform and the IDFA step both respond before analytics is initialised below.
    // Moving Initialize above them would start analytics without their outcome.
    AddPosConsentBootable(BOOT_STEP(WithResponse, IConsentManagerPlataformService, Init));
    AddPosConsentBootable(BOOT_STEP(WithResponse, IIdfaService, ShowIfNecessary));
    AddPosConsentBootable(BOOT_STEP(WithResponse, IQuilloAnalyticsService, Initialize));
    AddPosConsentBootable(BOOT_STEP(Action, IDeepLinkService, Setup));
    AddPosConsentBootable(BOOT_STEP(WithResponse, ISocialService, InitSocialPlugins));
    AddPosConsentBootable(BOOT_STEP(WithResponse, INotificationService, InitAndGetPushId));
    // Everything below starts after the login has responded. A step that needs a logged-in player
    // belongs after this line, and one that must work without an account belongs before it.
    AddPosConsentBootable(BOOT_STEP(WithResponse, IAccountService, LoginOrRegister));
    AddPosConsentBootable(BOOT_STEP(Awaited, IPartidaService, AgendarPartidasComBots));
    // The response is collected by WaitForLoadConfigCallCompletion, and the five steps in between
    // run while the load is under way. None of them may read the new configuration.
    AddPosConsentBootable(BOOT_STEP(Action, IConfigService, LoadConfig));
    // Waited for only near the end of the phase, so the other ladder step,
    // GetAndUpdateLadderAgendadasList, cannot assume that this list has arrived.
    AddPosConsentBootable(BOOT_STEP(Action, ILadderService, GetLadderList));
    AddPosConsentBootable(BOOT_STEP(Action, IMarathonService, MarathonBoot));
    // No later step waits for this load, so nothing in the boot may treat the products as loaded,
    // and a slow store does not hold the boot up.
    AddPosConsentBootable(BOOT_STEP(Action, IQuilloShopService, LoadProductsAndInitNativeStoreOnBackground));
    AddPosConsentBootable(BOOT_STEP(Awaited, IConsentService, AcceptConsent));
    AddPosConsentBootable(BOOT_STEP(Action, ISettingsService, LoadOrCreateSettings));
    // From here on the configuration call has completed. The conversion schema, the features and
    // the ads are set up right after it and would lose that guarantee if they were moved above.
    AddPosConsentBootable(BOOT_STEP(WithResponse, IConfigService, WaitForLoadConfigCallCompletion));
    AddPosConsentBootable(BOOT_STEP(Action, IConversionSchemaService, BootConversionSchema));
    AddPosConsentBootable(BOOT_STEP(Action, IFeatureService, SetupFeatures));
    // Started as soon as the configuration is in and waited for as the very last step, which gives
    // it the rest of the phase to finish in.
    AddPosConsentBootable(BOOT_STEP(Action, IQuilloAdService, PrepareQuilloAdService));
    // The third analytics step, after Prepare at launch and Initialize above. It has to follow
    // LoginOrRegister, because it sets the user id.
    AddPosConsentBootable(BOOT_STEP(Action, IQuilloAnalyticsService, InitializeAnalyticsAndAttributionAndSetUserId));
    AddPosConsentBootable(BOOT_STEP(Action, IFriendsService, SyncronizeFacebookFriends));
    // Neither friends step has a waiting counterpart, so later steps cannot count on a complete
    // friend list.
    AddPosConsentBootable(BOOT_STEP(Action, IFriendsService, LoadFriendList));
    AddPosConsentBootable(BOOT_STEP(Action, IDailyGoalService, GetDaily));
    AddPosConsentBootable(BOOT_STEP(Action, ILanguageContentService, UpdateLocalContent));
    AddPosConsentBootable(BOOT_STEP(Awaited, ILadderService, GetAndUpdateLadderAgendadasList));
    AddPosConsentBootable(BOOT_STEP(Action, IPartidaService, GetResumos));
    AddPosConsentBootable(BOOT_STEP(Action, ICountryService, UpdateCountries));
    AddPosConsentBootable(BOOT_STEP(Action, IInviteFriendsService, CreateAttributionListeners));
    AddPosConsentBootable(BOOT_STEP(Action, INotificationService, LoadNotifications));
    AddPosConsentBootable(BOOT_STEP(Action, ITutorialService, ReadLocalData));
    AddPosConsentBootable(BOOT_STEP(Action, IScreenStatusService, LoadLocalData));
    AddPosConsentBootable(BOOT_STEP(Action, IKeyboardService, LoadOrCreateSettings));
    AddPosConsentBootable(BOOT_STEP(Action, IBannerNotificationService, SetupListeners));
    AddPosConsentBootable(BOOT_STEP(Action, IVersionService, UpdateLastBootedVersion));
    AddPosConsentBootable(BOOT_STEP(Action, IRateAppService, LoadData));
    AddPosConsentBootable(BOOT_STEP(Awaited, IMissionService, MissionBoot));
    // MarathonBoot and GetLadderList have both been running since shortly after the login. The
    // order of these two waits therefore hardly matters to the total time, which follows the
    // slower call.
    AddPosConsentBootable(BOOT_STEP(WithResponse, IMarathonService, WaitForMarathonBootCallCompletion));
    AddPosConsentBootable(BOOT_STEP(WithResponse, ILadderService, WaitForGetLadderListCallCompletion));
    AddPosConsentBootable(BOOT_STEP(Action, ISecretWordService, LoadData));
    AddPosConsentBootable(BOOT_STEP(Awaited, IProfileService, LoadPlayerProfile));
    AddPosConsentBootable(BOOT_STEP(Action, INotificationService, EnableNotificationScheduling));
    AddPosConsentBootable(BOOT_STEP(Action, INotificationService, RescheduleManualNotifications));
    // Placed after the marathon and ladder waits, so the home service boots with both responses
    // in.
    AddPosConsentBootable(BOOT_STEP(Action, IHomeService, Boot));
    AddPosConsentBootable(BOOT_STEP(Action, IOfferService, LoadData));
    // Ends the boot: the phase is not over until the ad preparation has responded. A step added
    // below this line would delay the end further instead of using the waiting time.
    AddPosConsentBootable(BOOT_STEP(WithResponse, IQuilloAdService, WaitForPrepareQuilloAdServiceCallCompletion));
}

}  // namespace Velkor::Quillo::Engine
