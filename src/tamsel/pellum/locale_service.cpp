/*
 * Settles the locale in two stages that share locale_. The offline stage takes it from the store
 * or the device and must run first, because the later methods use it unchecked. The online stage
 * replaces or refreshes it from the server's lists and saves it. A change by the player is saved
 * and followed by a reset, so that booting goes through both stages again.
 */
#include "tamsel/pellum/locale_service.h"

#include "base/lists.h"
#include "tamsel/pellum/device_info.h"
#include "tamsel/pellum/locale_models.h"
#include "tamsel/pellum/pellum_service_code.h"
#include "tamsel/pellum/repositories.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Tamsel::Pellum {

using namespace PellumServiceEndPointCode;
using Service::ServiceResponse;

namespace {

constexpr bool WithoutToken = false;

/// The language or country with that code, or else the default one.
template <class T>
Ref<T> ByCodeOrDefault(const std::vector<Ref<T>>& choices, const std::string& code) {
    const auto match = Lists::FirstOrDefault(choices, [&](const Ref<T>& choice) { return choice->Code == code; });
    // With "BR" and "PT" served and "FR" wanted, the country list yields its empty default.
    // Choices without a match must therefore contain a default.
    return match ? match : Lists::First(choices, [](const Ref<T>& choice) { return choice->Default; });
}

}  // namespace

LocaleService::LocaleService(const Service::ServiceUtils& serviceUtils, std::vector<LanguageDefinition> localLanguages)
    : BaseService(serviceUtils), localLanguages_(std::move(localLanguages)) {}

void LocaleService::CreateOfflineLocale() {
    locale_ = PlayerLocaleRepository(DatabaseManager->CreateSession()).GetPlayerLocale();
    if (!locale_) locale_ = New<Pellum::Locale>(GetDeviceLanguageFromLanguages(GetLocalLanguages()));
    ApiCaller->SetupLanguage(locale_->Language->Code);
}

Task<ServiceResponse<>> LocaleService::LoadOrCreatePlayerLocale() {
    // Read once up front, since it decides the choice of both language and country further down.
    const bool isNew = locale_->MustUpdate();
    if (!isNew && !locale_->MustReloadCountry) {
        ApiCaller->SetupLanguage(locale_->Language->Code);
        ApiCaller->SetupCountry(locale_->Country->Code);
        co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(Language_List);
    }

    const auto languages = co_await GetLanguages();
    if (!languages.Ok) co_return languages;
    // The offline choice came from the app's languages alone, so a new locale chooses again among
    // those the server has too. A stored language is kept.
    if (isNew) locale_->SetLanguage(GetDeviceLanguageFromLanguages(languages.Data));
    // Must precede GetCountries(), so that the country names come in this language.
    ApiCaller->SetupLanguage(locale_->Language->Code);

    const auto countries = co_await GetCountries();
    if (!countries.Ok) co_return countries;
    // A known country is looked up again by its code to get its name in the new language; one no
    // longer served gives way to the default. SetCountry() also clears the reload flag.
    locale_->SetCountry(ByCodeOrDefault(countries.Data, isNew ? DeviceInfo->GetCountry() : locale_->Country->Code));
    ApiCaller->SetupCountry(locale_->Country->Code);
    // Reached only when both lists have arrived. After a failure the store is untouched, and the
    // flags still call for another attempt.
    SaveDocument(locale_);
    co_return countries;
}

Task<ServiceResponse<std::vector<Ref<ICountry>>>> LocaleService::GetCountries() {
    const auto answer = co_await ApiCaller->Call<Model::CountriesList>(Country_List, WithoutToken);
    auto countries = answer.ToDomain();
    if (countries.Ok) countries.Data.push_back(New<Country>("", "", true));
    co_return countries;
}

Task<ServiceResponse<std::vector<Ref<ILanguage>>>> LocaleService::GetLanguages() {
    const auto answer = co_await ApiCaller->Call<Model::LanguagesList>(Language_List, WithoutToken);
    co_return answer.Convert([this](const Model::LanguagesList& served) {
        std::vector<Ref<ILanguage>> languages;
        // The app's list sets the order and the default, the server the names. With "pt", "en",
        // "es" here and "en", "pt" served, the result is "pt", "en".
        for (const LanguageDefinition& local : localLanguages_) {
            const int index =
                Lists::FindIndex(served.Languages, [&](const auto& each) { return each.Code == local.Code; });
            if (index >= 0) languages.push_back(served.Languages[index].ToDomain(local.Default));
        }
        return languages;
    });
}

void LocaleService::ChangeCountry(const Ref<ICountry>& country) {
    locale_->SetCountry(country);
    SaveAndReset();
}

void LocaleService::ChangeLanguage(const Ref<ILanguage>& language) {
    // This raises the reload flag, so the next LoadOrCreatePlayerLocale() fetches the countries
    // again instead of returning early.
    locale_->SetLanguage(language);
    SaveAndReset();
}

Culture LocaleService::GetCultureInfo() const {
    // "pt" with "BR" gives "pt-BR"; with no country or the empty one it gives "pt".
    const bool hasCountry = locale_->Country && !locale_->Country->Code.empty();
    return Culture::FromName(locale_->Language->Code + (hasCountry ? "-" + locale_->Country->Code : ""));
}

std::vector<Ref<ILanguage>> LocaleService::GetLocalLanguages() const {
    return Lists::Select(localLanguages_, [](const LanguageDefinition& local) {
        // The names come from the culture data, because this list is needed before the server can
        // be asked.
        return New<Language>(local.Code, Culture::NativeLanguageName(local.Code), local.Default);
    });
}

Ref<ILanguage> LocaleService::GetDeviceLanguageFromLanguages(const std::vector<Ref<ILanguage>>& languages) const {
    return ByCodeOrDefault(languages, DeviceInfo->GetLanguage());
}

void LocaleService::SaveAndReset() const {
    // Saved before the reset, because CreateOfflineLocale() takes the locale from the store.
    SaveDocument(locale_);
    GetService<Service::IBaseApplicationService>()->ResetApp();
}

}  // namespace Velkor::Tamsel::Pellum
