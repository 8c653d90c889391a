#pragma once

#include <string>
#include <vector>

#include "quillo/domain/drawing/categories_config.h"
#include "quillo/service/service_types.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Service {

/// Keeps the categories and letters of every language that the player has played, and how likely each is to be drawn.
class ILanguageContentService : public virtual IService, public virtual IBootable {
public:
    /// Loads the stored content, and asks the server for newer versions without waiting for them.
    virtual void UpdateLocalContent() = 0;
    /// Null for a language that is not held.
    virtual Ref<Domain::LanguageContent> GetContent(const Ref<Tamsel::Pellum::ILanguage>& language) const = 0;
    /// Asks the server only for a language that is not held. An ok response always has content.
    virtual Task<ServiceResponse<Ref<Domain::LanguageContent>>> GetOrUpdateContent(
        Ref<Tamsel::Pellum::ILanguage> language) = 0;
    /// The order in which the roulette offers the letters, which spares beginners the hard ones.
    virtual std::vector<std::string> GetShuffledLetters(Ref<Tamsel::Pellum::ILanguage> language) = 0;
    virtual Ref<Domain::LocalCategoryInfoMap> GetCategoriesLocalInfo(
        const Ref<Tamsel::Pellum::ILanguage>& language) const = 0;
    /// Makes the categories that were just shown less likely.
    virtual void UpdateCategoriesLocalInfo(const std::string& currentLanguage,
                                           const std::vector<Ref<Domain::Categoria>>& drawnCategories) = 0;
    /// The categories of the player's language that a level unlocks.
    virtual Task<ServiceResponse<std::vector<Ref<Domain::Categoria>>>> GetUnlockableCategories() = 0;
    /// Puts the category first in the next draw.
    virtual void SetCategoryRecentlyUnlocked(const std::string& currentLanguage,
                                             const Ref<Domain::Categoria>& categoria) = 0;
};

}  // namespace Velkor::Quillo::Service
