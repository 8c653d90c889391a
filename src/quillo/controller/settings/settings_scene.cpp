/*
 * Runs the settings screen: on load it sets up the header, gives each box and button its services
 * and callbacks, and from then on reacts to clicks. The links report an analytics event, then push
 * another scene or start a mail. For country and language the scene builds a list of named rows,
 * opens a modal over itself and gets the chosen row back through callbacks, which look its name up
 * again among the service's entries. A country is applied at once, a language only after a service
 * call has succeeded. The scene keeps no service as a member.
 */
#include <algorithm>

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_containers.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/settings/social_login_container_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/settings/consent.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/email/i_email_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/language/i_country_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/settings/i_consent_service.h"
#include "quillo/service/settings/i_settings_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Tamsel::Engine::LoadingManager;
using Tamsel::Pellum::ILocaleService;

namespace {

/// The language or country for which a row stands, or null.
template <class T>
Ref<T> FindChosen(const std::vector<Ref<T>>& items, const SelectorOption& option) {
    // Names are compared exactly and the first match wins: with entries A, B and B, an option
    // named B gives the second entry, never the third. Names therefore have to be unique within
    // the list.
    const auto found = std::ranges::find_if(items, [&](const Ref<T>& item) { return item->Name == option.ItemName; });
    return found == items.end() ? nullptr : *found;
}

}  // namespace

/// The player's switches, locale and social accounts, and the ways to help and to the legal texts.
class SettingsScene : public QuilloBaseScene<SettingsSceneData> {
    REFLECTED(SettingsScene);

public:
    // Waits for the base scene's own load before it touches anything else. The handles used
    // further down are dereferenced without a check, so they must be bound by the time that wait
    // ends.
    Task<> DidLoad() override {
        co_await QuilloScene::DidLoad();
        Tracker()->settings_opened();
        HeaderController()
            ->Setup<HeaderSetupWithBackAndTitle>()
            .WithTitle(TextKey::settings_page_tittle)
            .WithBack(Bind(this, &SettingsScene::OnBackClick))
            .Show(1, true);

        // The login box and the id text below take the same player object, so both speak of one
        // account.
        const auto player = GetService<IAccountService>()->PlayerLocal();
        InitContainers(player);
        InitLinks();
        VersionInfoTextController_->SetText(GetService<IApplicationService>()->GetVersionAndBuildNumber());
        PlayerIdTextController_->SetText(player->Id.ToString());
    }

    void OnBackClick() override { Pop(); }

private:
    Ref<IQuilloAnalyticsService> Tracker() const { return GetService<IQuilloAnalyticsService>(); }
    Ref<Tamsel::Pellum::ILocale> Locale() const { return GetService<ILocaleService>()->Locale(); }

    // Opening a modal stays with the scene: the locale box and the login box get bound methods of
    // this class for it, and know nothing of the scenes behind them.
    void InitContainers(const Ref<Domain::PlayerResumo>& player) {
        const auto audio = GetManager<Engine::IAudioManager>();
        const auto social = GetService<ISocialService>();
        SettingsContainerController_->Init(GetService<ISettingsService>(), audio);
        LocaleContainerController_->Init(GetService<ILocaleService>(), audio,
                                         Bind(this, &SettingsScene::OpenCountryModal),
                                         Bind(this, &SettingsScene::OpenLanguageModal));
        SocialLoginContainerController_->Init(player, social, GetService<IImageFetcherService>(),
                                              GetManager<LoadingManager>(), GetManager<Tamsel::Engine::AlertManager>(),
                                              audio, Bind(this, &SettingsScene::ShowConflict));
        SocialLinkContainerController_->Init(social, audio);
        CommunityLinkContainerController_->Init(social, audio);
    }

    void InitLinks() {
        const auto audio = GetManager<Engine::IAudioManager>();
        FaqBtn_->Init(Bind(this, &SettingsScene::OnFaqClick), audio);
        // The one button of the five that asks for its action to come after the click sound; the
        // others leave that argument at its default.
        ContactUsBtn_->Init(Bind(this, &SettingsScene::OnContactUsClick), audio, /*actionAfterSfx=*/true);
        PrivacyLink_->Init(Bind(this, &SettingsScene::OnPrivacyClick), audio);
        TermsOfUseLink_->Init(Bind(this, &SettingsScene::OnTermsOfUseClick), audio);
        DataManagementLink_->Init(Bind(this, &SettingsScene::OnDataManagementClick), audio);
    }

    void OnFaqClick() {
        Tracker()->faq_opened();
        OpenPage(GetService<IConfigService>()->Config()->EnvConfig->FaqUrl, TextKey::settings_FAQ_button);
    }

    void OnContactUsClick() {
        Tracker()->contact_us();
        GetService<IEmailService>()->SendContactUsEmail();
    }

    void OnPrivacyClick() {
        Tracker()->privacy_policy();
        // The address comes from the consent data, not from the config that holds the FAQ's. It is
        // read at the click, so the page follows what the service holds at that moment.
        OpenPage(GetService<IConsentService>()->Consent()->PrivacyPolicyUrl, TextKey::settings_privacy_link);
    }

    void OnTermsOfUseClick() {
        Tracker()->terms_of_use();
        OpenPage(GetService<IConsentService>()->Consent()->TermsOfServiceUrl, TextKey::settings_terms_of_use_link);
    }

    void OnDataManagementClick() {
        Tracker()->data_management();
        Push(New<DataManagementSceneData>());
    }

    void OpenPage(const std::string& url, TextKey title) {
        // The web view's data holds finished text rather than a key, so the title is resolved
        // before the push.
        Push(New<WebViewSceneData>(url, GetService<ITextService>()->GetString(title)));
    }

    // Called by the login box when a sign-in answers with a player conflict. The box has already
    // taken down its loading indicator by then, so the overlay does not compete with it.
    void ShowConflict(Ref<Domain::PlayerSocialConnect> conflictPlayer, Domain::LoginType loginType) {
        PushOverlay(New<ConflictSceneData>(std::move(conflictPlayer), loginType), true);
    }

    void OpenCountryModal() {
        // Read once, so that all rows are compared with the same country.
        const auto current = Locale()->Country;
        std::vector<SelectorOption> options;
        for (const auto& country : GetService<ICountryService>()->GetCountries()) {
            // Default entries get no row. If the current country is such an entry, its name still
            // reaches the modal, because it is passed apart from the rows. An entry with an empty
            // name would throw in the option's constructor, before the modal opens.
            if (!country->Default) options.emplace_back(country->Name, country->Equals(current));
        }
        // The modal works with names and callbacks alone: one tells whether a row would change
        // anything, one reports the choice and one applies it. That is why the same modal serves
        // languages too.
        const auto modal = New<SelectorListModalSceneData>(
            TextKey::settings_country_selection_modal_tittle, std::move(options),
            Bind(this, &SettingsScene::CountrySelectorHasChanged), DisplayNameOf(*current),
            Bind(Tracker(), &IQuilloAnalyticsService::country_choose), Bind(this, &SettingsScene::ChangeCountry));
        PushOverlay(modal, true);
    }

    // Reads the locale at the time of the call, not as it was when the modal opened. If the locale
    // is at A, row A gives false and row B gives true.
    bool CountrySelectorHasChanged(const SelectorOption& option) {
        return !Locale()->Country->Equals(FindChosen(GetService<ICountryService>()->GetCountries(), option));
    }

    void ChangeCountry(const SelectorOption& option) {
        // Nothing has to be called off for a country, so unlike the language it is changed without
        // a wait.
        GetService<ILocaleService>()->ChangeCountry(FindChosen(GetService<ICountryService>()->GetCountries(), option));
    }

    void OpenLanguageModal() {
        const auto current = Locale()->Language;
        std::vector<SelectorOption> options;
        for (const auto& language : GetService<ILanguageService>()->GetLanguages()) {
            // Every language gets a row; there is no default entry to leave out as there is for
            // countries.
            options.emplace_back(language->Name, language->Equals(current));
        }
        const auto modal = New<SelectorListModalSceneData>(
            TextKey::settings_language_selection_modal_tittle, std::move(options),
            Bind(this, &SettingsScene::LanguageSelectorHasChanged), current->Name,
            Bind(Tracker(), &IQuilloAnalyticsService::language_choose), Bind(this, &SettingsScene::ChangeLanguage));
        PushOverlay(modal, true);
    }

    bool LanguageSelectorHasChanged(const SelectorOption& option) {
        return !Locale()->Language->Equals(FindChosen(GetService<ILanguageService>()->GetLanguages(), option));
    }

    /// The bots' scheduled matches are in the old language, so they are called off first.
    Task<> ChangeLanguage(SelectorOption option) {
        // Looked up before the wait, so the entry applied at the end is the one found now. The
        // option itself is taken by value, because the coroutine outlives the call that passed it.
        const auto language = FindChosen(GetService<ILanguageService>()->GetLanguages(), option);
        auto loading = GetManager<LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<IPartidaService>()->DesagendarPartidasComBots();
        // Released by hand, since the scope lasts until the end of the method and would keep the
        // indicator up while the player is asked to retry.
        loading.Release();
        // The player may have left during the wait. The scene must not be used after that, and the
        // language stays as it was.
        if (SceneDestroyed()) co_return;
        if (!response.Ok) {
            // A retry runs the whole method again with its own copy of the option. The locale is
            // untouched until one of the attempts succeeds.
            co_return co_await Engine::DemandRetry(*this, response,
                                                   Bind(this, [this, option] { return ChangeLanguage(option); }));
        }
        GetService<ILocaleService>()->ChangeLanguage(language);
    }

    Handle<SettingsContainerController> SettingsContainerController_;
    Handle<LocaleContainerController> LocaleContainerController_;
    Handle<SocialLoginContainerController> SocialLoginContainerController_;
    Handle<SocialLinkContainerController> SocialLinkContainerController_;
    Handle<CommunityLinkContainerController> CommunityLinkContainerController_;
    Handle<Engine::ButtonController> FaqBtn_;
    Handle<Engine::ButtonController> ContactUsBtn_;
    Handle<Engine::ButtonController> PrivacyLink_;
    Handle<Engine::ButtonController> TermsOfUseLink_;
    Handle<Engine::ButtonController> DataManagementLink_;
    Handle<Engine::TextController> VersionInfoTextController_;
    Handle<Engine::TextController> PlayerIdTextController_;
};

// Names each of the twelve handles declared above, so adding, renaming or removing one means
// changing both places.
FIELD_TABLE(SettingsScene, (QuilloScene), SettingsContainerController_, LocaleContainerController_,
            SocialLoginContainerController_, SocialLinkContainerController_, CommunityLinkContainerController_, FaqBtn_,
            ContactUsBtn_, PrivacyLink_, TermsOfUseLink_, DataManagementLink_, VersionInfoTextController_,
            PlayerIdTextController_);

}  // namespace Velkor::Quillo::Controller
