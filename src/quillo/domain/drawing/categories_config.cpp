/*
 * Keeps two stored drawing states: each language's category weights, and the number of letter
 * lists still to be drawn by weight. A weight starts at the category's Peso, falls when the
 * category is shown and climbs back towards its start while others are shown. Set-up and content
 * updates put a new map in place, whereas the update after a draw changes the existing entries, so
 * whoever shares that map sees the new weights.
 */
#include "quillo/domain/drawing/categories_config.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/format.h"
#include "base/lists.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

namespace {

// After a reset, DeveUsarRoletaViciada returns true five times, then false.
constexpr int BiasedListsAfterHardLetter = 5;

/// Adds the category with its initial weight when it is missing.
LocalCategoryInfo& InfoOf(LocalCategoryInfoMap& infos, const Categoria& categoria) {
    // For an unknown id the map inserts a null Ref; the reference lets the next line fill that
    // same slot.
    Ref<LocalCategoryInfo>& info = infos[categoria.Id];
    if (!info) info = New<LocalCategoryInfo>(categoria.Peso);
    return *info;
}

// A category listed by two themes gets one entry, since the second call finds the first one's.
Ref<LocalCategoryInfoMap> FreshInfos(const std::vector<Ref<Categoria>>& categorias) {
    auto infos = New<LocalCategoryInfoMap>();
    for (const Ref<Categoria>& categoria : categorias) InfoOf(*infos, *categoria);
    return infos;
}

}  // namespace

FIELD_TABLE(LocalCategoryInfo, (), InitialWeight, CurrentWeight, RecentlyUnlocked);
FIELD_TABLE(CategoriesConfig, (), Id, CategoriesLocalInfoPerLanguage, RepeatitionDividend, RestorationDelta);
FIELD_TABLE(RouletteConfig, (), Id, PartidasComRoletaViciada);

LocalCategoryInfo::LocalCategoryInfo(int initialWeight)
    : InitialWeight(NotNegative(initialWeight, "initialWeight")), CurrentWeight(static_cast<float>(initialWeight)) {}

Ref<CategoriesConfig> CategoriesConfig::Setup(const std::vector<Ref<LanguageContent>>& contents) {
    for (const Ref<LanguageContent>& content : contents) {
        CategoriesLocalInfoPerLanguage[content->Language] = FreshInfos(content->GetAllCategories());
    }
    return this;
}

void CategoriesConfig::UpdateLocalCategoriesInfo(const Ref<LanguageContentUpdate>& contentUpdate) {
    // The old map is replaced, not cleared, so a pool that holds it keeps the earlier weights.
    CategoriesLocalInfoPerLanguage[contentUpdate->Language] = FreshInfos(contentUpdate->GetAllCategories());
}

void CategoriesConfig::UpdateCategoriesLocalInfo(const std::string& currentLanguage,
                                                 const std::vector<Ref<Categoria>>& categoriesDrawn) {
    Ref<LocalCategoryInfoMap>& infos = CategoriesLocalInfoPerLanguage[currentLanguage];
    if (!infos) infos = New<LocalCategoryInfoMap>();

    for (const Ref<Categoria>& categoria : categoriesDrawn) {
        LocalCategoryInfo& info = InfoOf(*infos, *categoria);
        // With the default dividend of 2, a weight of 4 falls to 2, then to 1 at the next showing.
        info.UpdateLocalWeight(std::max(info.CurrentWeight / RepeatitionDividend, 0.0f));
        info.UpdateUnlockedStatus();
    }
    for (const auto& [id, info] : *infos) {
        // Without this skip, a category just lowered would regain part of its weight in the same
        // update.
        if (Lists::Any(categoriesDrawn, [&](const Ref<Categoria>& drawn) { return drawn->Id == id; })) continue;
        // The cap keeps a weight from passing its start. With the default delta of 0.25, going
        // from 2 back to 4 takes eight updates.
        info->UpdateLocalWeight(
            std::min(info->CurrentWeight + RestorationDelta, static_cast<float>(info->InitialWeight)));
    }
}

void CategoriesConfig::SetCategoryRecentlyUnlocked(const std::string& currentLanguage,
                                                   const Ref<Categoria>& categoria) {
    // Uses find because indexing would add an empty entry for an unknown language instead of
    // reporting it.
    const auto infos = CategoriesLocalInfoPerLanguage.find(currentLanguage);
    if (infos == CategoriesLocalInfoPerLanguage.end()) {
        throw InvalidOperationError(
            Strings::Format("{0} category local data was not created. Can't update category {1} status",
                            currentLanguage, categoria->Nome));
    }
    const auto info = infos->second->find(categoria->Id);
    if (info == infos->second->end()) {
        throw InvalidOperationError("Category " + categoria->Nome + " local data not found. Can't update status");
    }
    info->second->SetRecentlyUnlocked();
}

bool RouletteConfig::DeveUsarRoletaViciada() {
    if (PartidasComRoletaViciada < 1) return false;
    --PartidasComRoletaViciada;
    return true;
}

void RouletteConfig::ResetarUsosRoletaViciada() {
    PartidasComRoletaViciada = BiasedListsAfterHardLetter;
}

}  // namespace Velkor::Quillo::Domain
