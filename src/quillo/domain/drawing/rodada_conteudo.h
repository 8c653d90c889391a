#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/drawing/categories_config.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {

using Tamsel::Pellum::ILanguage;

/// Supplies a freshly shuffled list of a language's letters.
using LetterSource = Callback<std::vector<std::string>(Ref<ILanguage>)>;

/// The pools from which rounds of one language are drawn. They drain with each draw and refill when they run short.
class RodadaConteudo {
public:
    RodadaConteudo(Ref<ILanguage> language, Ref<Domain::LanguageContent> languageContent,
                   Ref<LocalCategoryInfoMap> categoriesLocalInfo, LetterSource getShuffledLetters);

    /// Categories that the level filter skips stay in the pool. Throws InvalidOperationError when the whole content has
    /// too few for this player.
    std::vector<Ref<Categoria>> GetCategorias(int categoriesToTake, int playerLevel, bool considerPlayerLevel,
                                              DificuldadeCategoria dificuldade);
    /// Throws InvalidOperationError when the language has no letters.
    std::string GetLetra();

    Ref<ILanguage> Language;
    Ref<Domain::LanguageContent> LanguageContent;

private:
    void ReshuffleCategories(DificuldadeCategoria dificuldade);
    /// Falls back on the categories that a weight near 0 kept out of the pool.
    void TopUpCategories(int missing, int maxLevelUnlock);
    void ReshuffleLetters();

    Ref<LocalCategoryInfoMap> CategoriesLocalInfo_;
    LetterSource GetShuffledLetters_;
    std::vector<std::string> ShuffledLetters_;
    std::vector<Ref<Categoria>> ShuffledCategories_;
};

using IRodadaConteudo = RodadaConteudo;

}  // namespace Velkor::Quillo::Domain
