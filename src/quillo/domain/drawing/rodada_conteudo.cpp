/*
 * Deals categories and letters to rounds from two pools that last across calls and are refilled
 * when they run short. A category refill uses the weighted order first, then an even shuffle if
 * that leaves too few. Letters come from the supplied source, or from the content's own list when
 * the source returns none. Whatever is dealt leaves its pool.
 */
#include "quillo/domain/drawing/rodada_conteudo.h"

#include <limits>

#include "base/format.h"
#include "base/random.h"
#include "quillo/domain/drawing/gameplay_extensions.h"

namespace Velkor::Quillo::Domain {

using namespace GameplayExtensions;

RodadaConteudo::RodadaConteudo(Ref<ILanguage> language, Ref<Domain::LanguageContent> languageContent,
                               Ref<LocalCategoryInfoMap> categoriesLocalInfo, LetterSource getShuffledLetters)
    : Language(std::move(language)),
      LanguageContent(std::move(languageContent)),
      CategoriesLocalInfo_(std::move(categoriesLocalInfo)),
      GetShuffledLetters_(std::move(getShuffledLetters)) {}

std::vector<Ref<Categoria>> RodadaConteudo::GetCategorias(int categoriesToTake, int playerLevel,
                                                          bool considerPlayerLevel, DificuldadeCategoria dificuldade) {
    const int maxLevelUnlock = considerPlayerLevel ? playerLevel : std::numeric_limits<int>::max();
    const auto isUnlocked = [&](const Ref<Categoria>& categoria) { return categoria->LevelUnlock <= maxLevelUnlock; };
    // Counts anew at each call, because the steps below change the pool. Locked categories don't
    // count: for 5 wanted, a pool of 7 with 3 unlocked lacks 2.
    const auto missing = [&] { return categoriesToTake - Lists::CountIf(ShuffledCategories_, isUnlocked); };

    // The difficulty matters only in this refill; a pool that already has enough is dealt as it
    // stands.
    if (missing() > 0) ReshuffleCategories(dificuldade);
    if (missing() > 0) TopUpCategories(missing(), maxLevelUnlock);
    if (missing() > 0) {
        throw InvalidOperationError(Strings::Format("Content of '{0}' has fewer than {1} categories to draw",
                                                    LanguageContent->Language, categoriesToTake));
    }

    std::vector<Ref<Categoria>> drawn = Lists::Where(ShuffledCategories_, isUnlocked);
    // The checks above ensure enough entries, so this shortens the list and adds no null
    // references.
    drawn.resize(static_cast<std::size_t>(categoriesToTake));
    // Locked categories that were passed over stay pooled for a later call.
    for (const Ref<Categoria>& categoria : drawn) Lists::Remove(ShuffledCategories_, categoria);
    return drawn;
}

std::string RodadaConteudo::GetLetra() {
    if (ShuffledLetters_.empty()) ReshuffleLetters();
    if (ShuffledLetters_.empty()) {
        throw InvalidOperationError(
            Strings::Format("Content of '{0}' has no letters to draw", LanguageContent->Language));
    }
    // The letter is moved out first, since erasing destroys the front element.
    std::string letra = std::move(ShuffledLetters_.front());
    ShuffledLetters_.erase(ShuffledLetters_.begin());
    return letra;
}

void RodadaConteudo::ReshuffleCategories(DificuldadeCategoria dificuldade) {
    const std::vector<Ref<Categoria>> all = LanguageContent->GetAllCategories();
    std::vector<Ref<Categoria>> order;
    if (dificuldade == DificuldadeCategoria::VeryEasy) {
        order = ShuffleDeCategorias(
            Lists::Where(all, [&](const auto& categoria) { return categoria->Dificuldade == dificuldade; }));
    }
    // The very easy categories may occur here again; the loop below keeps the first occurrence of
    // each id, so they stay in front.
    Lists::Append(order, ShuffleDeCategoriasComPeso(all, CategoriesLocalInfo_));

    // Leftovers are dropped, so the new pool follows the new order alone.
    ShuffledCategories_.clear();
    for (const Ref<Categoria>& categoria : order) {
        const auto isSame = [&](const Ref<Categoria>& pooled) { return pooled->Id == categoria->Id; };
        if (!Lists::Any(ShuffledCategories_, isSame)) ShuffledCategories_.push_back(categoria);
    }
}

void RodadaConteudo::TopUpCategories(int missing, int maxLevelUnlock) {
    for (const Ref<Categoria>& categoria : ShuffleDeCategorias(LanguageContent->GetAllCategories())) {
        const auto isNamesake = [&](const Ref<Categoria>& pooled) { return pooled->Nome == categoria->Nome; };
        // Draws on all content, including categories whose weight rounded to 0. Comparing names
        // keeps the top-up from adding a namesake of something pooled.
        if (categoria->LevelUnlock > maxLevelUnlock || Lists::Any(ShuffledCategories_, isNamesake)) continue;
        ShuffledCategories_.push_back(categoria);
        // The caller passes a count above zero, so this reaches 0 exactly when enough have been
        // added.
        if (--missing == 0) return;
    }
}

void RodadaConteudo::ReshuffleLetters() {
    ShuffledLetters_ = GetShuffledLetters_(Language);
    if (!ShuffledLetters_.empty()) return;
    // Works on a copy, so dealing letters doesn't empty the content's list.
    ShuffledLetters_ = LanguageContent->Letras;
    Random::Shared().Shuffle(ShuffledLetters_);
}

}  // namespace Velkor::Quillo::Domain
