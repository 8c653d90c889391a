#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class Categoria;
class LanguageContent;
class LanguageContentUpdate;

/// How likely one category is to be drawn for this player.
class LocalCategoryInfo : public Tamsel::DataMapper::IValueObject {
public:
    REFLECTED(LocalCategoryInfo);

    explicit LocalCategoryInfo(int initialWeight = 0);

    void UpdateLocalWeight(float weight) { CurrentWeight = weight; }
    void UpdateUnlockedStatus() { RecentlyUnlocked = false; }
    void SetRecentlyUnlocked() { RecentlyUnlocked = true; }

    int InitialWeight;
    float CurrentWeight;
    /// Unlocked by a level-up and not shown since, which puts it first in the next draw.
    bool RecentlyUnlocked = false;
};

/// One language's drawing state by category id. The pools share it with the stored document, through a Ref.
using LocalCategoryInfoMap = std::map<Guid, Ref<LocalCategoryInfo>>;

/// The stored weights that keep recently seen categories from coming back soon. There is one, and its Id is empty.
class CategoriesConfig : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(CategoriesConfig);

    /// Gives every category of these contents its initial weight, and returns this document.
    Ref<CategoriesConfig> Setup(const std::vector<Ref<LanguageContent>>& contents);
    /// Starts the update's language afresh.
    void UpdateLocalCategoriesInfo(const Ref<LanguageContentUpdate>& contentUpdate);
    /// After a set-up: lowers the weights of the categories that it showed, and restores all others a little.
    void UpdateCategoriesLocalInfo(const std::string& currentLanguage,
                                   const std::vector<Ref<Categoria>>& categoriesDrawn);
    void SetCategoryRecentlyUnlocked(const std::string& currentLanguage, const Ref<Categoria>& categoria);

    /// By language code.
    std::map<std::string, Ref<LocalCategoryInfoMap>> CategoriesLocalInfoPerLanguage;
    float RepeatitionDividend = 2;
    float RestorationDelta = 0.25f;
};

/// The stored count of letter lists that are still to be drawn by weight. There is one, and its Id is empty.
class RouletteConfig : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(RouletteConfig);

    /// Uses up one of the biased lists, if any is left.
    bool DeveUsarRoletaViciada();
    void ResetarUsosRoletaViciada();

    int PartidasComRoletaViciada = 0;
};

using ILocalCategoryInfo = LocalCategoryInfo;
using ICategoriesConfig = CategoriesConfig;
using IRouletteConfig = RouletteConfig;

}  // namespace Velkor::Quillo::Domain
