/*
 * Serves language content from memory, with the store behind it and the server as the source of
 * updates. Three fields make up the state: the content by language, the roulette's config and the
 * categories' config. The private loading step fills them together, and the fetch and draw methods
 * then change them and save what they changed.
 */
#pragma once

#include "base/ordered_map.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/game_service.h"

namespace Velkor::Quillo::Service {

/// Keeps each language's content and the state of its draws in the store.
class LanguageContentService : public GameService, public virtual ILanguageContentService {
public:
    using GameService::GameService;

    void UpdateLocalContent() override;
    Ref<Domain::LanguageContent> GetContent(const Ref<Tamsel::Pellum::ILanguage>& language) const override;
    Task<ServiceResponse<Ref<Domain::LanguageContent>>> GetOrUpdateContent(
        Ref<Tamsel::Pellum::ILanguage> language) override;
    std::vector<std::string> GetShuffledLetters(Ref<Tamsel::Pellum::ILanguage> language) override;
    // Gives out the live map, so changes made through it show in the config.
    Ref<Domain::LocalCategoryInfoMap> GetCategoriesLocalInfo(
        const Ref<Tamsel::Pellum::ILanguage>& language) const override;
    void UpdateCategoriesLocalInfo(const std::string& currentLanguage,
                                   const std::vector<Ref<Domain::Categoria>>& drawnCategories) override;
    Task<ServiceResponse<std::vector<Ref<Domain::Categoria>>>> GetUnlockableCategories() override;
    void SetCategoryRecentlyUnlocked(const std::string& currentLanguage,
                                     const Ref<Domain::Categoria>& categoria) override;

private:
    // Discards the content in memory and reads it anew, then the two configs.
    void LoadLocalContent();
    /// The fetch of one language.
    Task<ServiceResponse<>> UpdateLanguageContent(Ref<Tamsel::Pellum::ILanguage> language);
    // Puts all the languages into one request, and saves the updates that Apply accepts.
    Task<ServiceResponse<>> UpdateContentsFromLanguages(std::vector<Ref<Tamsel::Pellum::ILanguage>> languages);
    /// Null when the update is of no use.
    Ref<Domain::LanguageContent> Apply(const Ref<Domain::LanguageContentUpdate>& update, bool force);
    // Expects the first letter of the list just shuffled.
    void UpdateRoletaConfig(const Domain::LanguageContent& content, const std::string& letter);
    void SaveRouletteData();
    void SaveCategoriesData();
    Ref<Tamsel::Pellum::ILanguage> PlayerLanguage() const;

    /// By language code.
    OrderedMap<std::string, Ref<Domain::LanguageContent>> ContentByLanguage_;
    // Set by LoadLocalContent, which creates the document when the store has none.
    Ref<Domain::RouletteConfig> RouletteConfig_;
    // Covers all languages in a single document, so saving a change for one writes them all.
    Ref<Domain::CategoriesConfig> CategoriesConfig_;
};

}  // namespace Velkor::Quillo::Service
