/*
 * Keeps the content of each language in memory and in the store, refreshes it from the server, and
 * draws the roulette's letters from it. UpdateLocalContent has to run first, as it loads the map
 * and the two config documents that the other methods rely on. Fetches for the whole set and for a
 * single missing language share UpdateContentsFromLanguages, where Apply decides whether an update
 * counts before it is saved. Draws and unlocks change the config documents, which are then written
 * back at once.
 */
#include "quillo/service/content/language_content_service.h"

#include "base/lists.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/drawing/categories_config.h"
#include "quillo/domain/drawing/gameplay_extensions.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/util/draw_queue.h"
#include "quillo/service/datamapper/repositories.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/model/content/content_requests.h"
#include "quillo/service/model/content/conteudo.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;
using Tamsel::Pellum::ILanguage;

namespace {

// A player at level 9 gets the weighted shuffle in any case; from level 10 on the roulette config
// decides.
constexpr int FirstLevelWithHardLetters = 10;

/// Content that was stored before categories had weights, levels and difficulties must be replaced at any version.
bool HasOutdatedFormat(const Ref<LanguageContent>& content) {
    const auto categories = content->GetAllCategories();
    const auto all = [&](auto matches) { return Lists::All(categories, matches); };
    // The weight and level tests look for a default shared by all categories: weights of 1, 1 and
    // 1 mark the content as outdated, while 1, 1 and 3 do not. The difficulty test works the other
    // way round, as it takes at least one VeryEasy category to pass. One failed test is enough.
    return content->LetrasComPeso.empty() ||
           all([](const auto& category) { return category->Dificuldade != DificuldadeCategoria::VeryEasy; }) ||
           all([](const auto& category) { return category->Peso == 1; }) ||
           all([](const auto& category) { return category->LevelUnlock == -1; });
}

}  // namespace

void LanguageContentService::UpdateLocalContent() {
    LoadLocalContent();
    const auto languageService = GetService<ILanguageService>();
    // LoadLocalContent has left out the codes that the language service does not know, so each
    // code here finds its language.
    auto languages = Lists::Select(ContentByLanguage_.Keys(),
                                   [&](const std::string& code) { return languageService->GetLanguageByCode(code); });
    // On a first run the map is empty, and this is what gives the fetch a language to ask for.
    if (!GetContent(PlayerLanguage())) languages.push_back(PlayerLanguage());
    // The task is dropped, so a failed fetch reaches no caller and the stored content simply stays
    // in use.
    UpdateContentsFromLanguages(std::move(languages));
}

Ref<LanguageContent> LanguageContentService::GetContent(const Ref<ILanguage>& language) const {
    const auto* content = ContentByLanguage_.Find(language->Code);
    return content ? *content : nullptr;
}

Task<ServiceResponse<Ref<LanguageContent>>> LanguageContentService::GetOrUpdateContent(Ref<ILanguage> language) {
    if (!GetContent(language)) {
        const auto update = co_await UpdateLanguageContent(language);
        if (!update.Ok) co_return update;
    }
    // Looked up again because a fetch can succeed without bringing this language. The missing
    // content then becomes a failure, which keeps an ok response from carrying null.
    const auto content = GetContent(language);
    co_return {content, content ? Success(EndPoints::Categoria_List) : Failure(EndPoints::Categoria_List)};
}

std::vector<std::string> LanguageContentService::GetShuffledLetters(Ref<ILanguage> language) {
    const auto content = GetContent(language);
    // The language's content must be held by now. Below the level limit the right-hand side is not
    // evaluated, so the config is not consulted at all.
    const bool biased =
        LocalPlayer()->Level->CurrentLevel < FirstLevelWithHardLetters || RouletteConfig_->DeveUsarRoletaViciada();
    auto letters =
        biased ? GameplayExtensions::ShuffleDeLetrasComPeso(content->LetrasComPeso) : Shuffled(content->Letras);
    // The first letter of the list is the one that counts as drawn. An empty list has no front to
    // read, hence the check.
    if (!letters.empty()) UpdateRoletaConfig(*content, letters.front());
    return letters;
}

Ref<LocalCategoryInfoMap> LanguageContentService::GetCategoriesLocalInfo(const Ref<ILanguage>& language) const {
    // The first request for a language creates its entry. The map handed out is the one inside the
    // config, not a copy, and a new one reaches the store with the next save.
    auto& info = CategoriesConfig_->CategoriesLocalInfoPerLanguage[language->Code];
    if (!info) info = New<LocalCategoryInfoMap>();
    return info;
}

void LanguageContentService::UpdateCategoriesLocalInfo(const std::string& currentLanguage,
                                                       const std::vector<Ref<Categoria>>& drawnCategories) {
    CategoriesConfig_->UpdateCategoriesLocalInfo(currentLanguage, drawnCategories);
    SaveCategoriesData();
}

Task<ServiceResponse<std::vector<Ref<Categoria>>>> LanguageContentService::GetUnlockableCategories() {
    const auto content = co_await GetOrUpdateContent(PlayerLanguage());
    if (!content.Ok) co_return content;
    // Levels of 0 and -1 both mean that no level unlocks the category, so of -1, 0 and 5 only the
    // last is listed.
    const auto isUnlockable = [](const Ref<Categoria>& category) { return category->LevelUnlock > 0; };
    co_return {Lists::Where(content.Data->GetAllCategories(), isUnlockable), content};
}

void LanguageContentService::SetCategoryRecentlyUnlocked(const std::string& currentLanguage,
                                                         const Ref<Categoria>& categoria) {
    CategoriesConfig_->SetCategoryRecentlyUnlocked(currentLanguage, categoria);
    SaveCategoriesData();
}

void LanguageContentService::LoadLocalContent() {
    ContentByLanguage_.clear();
    for (const auto& content : LanguageContentRepository(DatabaseManager->CreateSession()).ListAll()) {
        // A language that is no longer offered stays in the store, in case it comes back.
        if (!GetService<ILanguageService>()->GetLanguageByCode(content->Language)) continue;
        auto& held = ContentByLanguage_[content->Language];
        // The store may hold several versions of a language, and the highest wins: of 3, 5 and 4,
        // the 5 replaces the 3 and the 4 is passed over.
        if (!held || held->Version < content->Version) held = content;
    }
    RouletteConfig_ = LoadOrCreateDocument<RouletteConfig>();
    CategoriesConfig_ = LoadDocument<CategoriesConfig>();
    if (CategoriesConfig_) return;
    // Built from the content loaded above, so it cannot move ahead of the loop. It is saved right
    // away, and the next run finds it.
    CategoriesConfig_ = New<CategoriesConfig>()->Setup(ContentByLanguage_.Values());
    SaveCategoriesData();
}

Task<ServiceResponse<>> LanguageContentService::UpdateLanguageContent(Ref<ILanguage> language) {
    co_return co_await UpdateContentsFromLanguages({std::move(language)});
}

Task<ServiceResponse<>> LanguageContentService::UpdateContentsFromLanguages(std::vector<Ref<ILanguage>> languages) {
    // A held language sends its content's version, and one that is not held is asked for by
    // language alone.
    const auto versions = Lists::Select(languages, [this](const Ref<ILanguage>& language) {
        const auto held = GetContent(language);
        return held ? Request::VersaoPorIdioma(held) : Request::VersaoPorIdioma(language);
    });
    // One outdated language among those held is enough to force the whole request. The value is
    // fixed before the call and used again in Apply, so the answer is treated in the way it was
    // asked for.
    const bool force = Lists::Any(ContentByLanguage_.Values(), HasOutdatedFormat);
    const auto answer = co_await ApiCaller->Call<Response::ConteudoPorIdiomaList>(
        EndPoints::Categoria_List, HttpData().AddField("categorias", versions).AddField("ignoreVersion", force));
    const auto updates = answer.ToDomain();
    if (!updates.Ok) co_return updates;

    const auto session = DatabaseManager->CreateSession();
    for (const auto& update : updates.Data) {
        const auto content = Apply(update, force);
        // An update that was turned down must not touch the category data either, so the rest of
        // the round is skipped.
        if (!content) continue;
        session->Save(content);
        CategoriesConfig_->UpdateLocalCategoriesInfo(update);
        session->Save(CategoriesConfig_);
    }
    session->Complete();
    co_return answer;
}

Ref<LanguageContent> LanguageContentService::Apply(const Ref<LanguageContentUpdate>& update, bool force) {
    const auto language = GetService<ILanguageService>()->GetLanguageByCode(update->Language);
    if (!language) return nullptr;
    const auto held = GetContent(language);
    // The first content of a language is built from the update alone, whatever its version.
    if (!held) return ContentByLanguage_[language->Code] = update->ToLanguageContent();

    // When two fetches overlap, the second brings what the first has already applied.
    if (!force && update->Version <= held->Version) return nullptr;
    // Changes the held object in place, so those who already have a reference to it see the new
    // content. With version 7 held, an update at 8 gets here, while another 7 does so only when
    // forced.
    held->UpdateContent(update, force);
    return held;
}

void LanguageContentService::UpdateRoletaConfig(const LanguageContent& content, const std::string& letter) {
    // One hard letter earns the player some lists that put them last.
    const bool isHard =
        Lists::Any(content.LetrasComPeso, [&](const auto& each) { return each->Letra == letter && each->Peso == 0; });
    if (isHard) RouletteConfig_->ResetarUsosRoletaViciada();
    // Runs after each draw, hard letter or not, so that the stored roulette config keeps up with
    // the one in memory.
    SaveRouletteData();
}

void LanguageContentService::SaveRouletteData() {
    SaveDocument(RouletteConfig_);
}

void LanguageContentService::SaveCategoriesData() {
    SaveDocument(CategoriesConfig_);
}

Ref<ILanguage> LanguageContentService::PlayerLanguage() const {
    // Asked for at each call, so a change of locale takes effect with the next one.
    return GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
}

}  // namespace Velkor::Quillo::Service
