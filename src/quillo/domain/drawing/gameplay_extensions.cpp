/*
 * Puts categories and letters into random order, evenly or by weight. Weighted categories go
 * through a lottery without replacement, where a name holds as many tickets as its rounded weight.
 * Letters get a random key scaled by their weight and are sorted by it. The stored weights are
 * read but not changed.
 */
#include "quillo/domain/drawing/gameplay_extensions.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "base/ordered_map.h"
#include "base/random.h"
#include "base/rounding.h"

namespace Velkor::Quillo::Domain::GameplayExtensions {

namespace {

/// A category's share of the bag.
struct Lot {
    Ref<Categoria> Category;
    std::uint64_t Tickets = 0;
};

/// Content can be updated under a pool that still holds the earlier weights, so a category may have none yet.
Ref<LocalCategoryInfo> InfoOf(const LocalCategoryInfoMap& infos, const Categoria& categoria) {
    const auto info = infos.find(categoria.Id);
    // The entry made from Peso serves this draw alone and is not added to the map.
    return info != infos.end() ? info->second : New<LocalCategoryInfo>(categoria.Peso);
}

void DrawAll(std::vector<Lot> bag, std::vector<Ref<Categoria>>& order) {
    std::uint64_t total = 0;
    for (const Lot& lot : bag) total += lot.Tickets;
    while (total > 0) {
        std::uint64_t ticket = Random::Shared().NextBits() % total;
        auto winner = bag.begin();
        // The ticket is below total, so the walk ends inside the bag. With lots of 3, 0 and 2,
        // ticket 3 passes the first, then the empty one with 0 left, and lands on the third.
        for (; ticket >= winner->Tickets; ++winner) ticket -= winner->Tickets;
        order.push_back(winner->Category);
        // An emptied lot can't win again, and total shrinks with it until the loop ends.
        total -= std::exchange(winner->Tickets, 0);
    }
}

}  // namespace

std::vector<Ref<Categoria>> ShuffleDeCategorias(std::vector<Ref<Categoria>> categorias) {
    Random::Shared().Shuffle(categorias);
    return categorias;
}

std::vector<Ref<Categoria>> ShuffleDeCategoriasComPeso(const std::vector<Ref<Categoria>>& allCategories,
                                                       const Ref<LocalCategoryInfoMap>& categoriesLocalInfo) {
    std::vector<Ref<Categoria>> order;
    OrderedMap<std::string, Lot> bag;
    for (const Ref<Categoria>& categoria : allCategories) {
        const Ref<LocalCategoryInfo> info = InfoOf(*categoriesLocalInfo, *categoria);
        // These skip the lottery, so they appear in content order even if their weight rounds to
        // 0.
        if (info->RecentlyUnlocked) {
            order.push_back(categoria);
            continue;
        }
        Lot& lot = bag[categoria->Nome];
        if (!lot.Category) lot.Category = categoria;
        // Namesakes add up: weights 2 and 3 give the first of them 5 tickets. Negative values are
        // raised to 0 before the unsigned cast.
        lot.Tickets += static_cast<std::uint64_t>(std::max(RoundToInt(info->CurrentWeight), 0));
    }
    DrawAll(bag.Values(), order);
    return order;
}

std::vector<std::string> ShuffleDeLetrasComPeso(const std::vector<Ref<PesoPorLetra>>& letrasComPeso) {
    using KeyedLetter = std::pair<double, std::string>;
    auto keyed = Lists::Select(letrasComPeso, [](const Ref<PesoPorLetra>& letra) {
        return KeyedLetter(Random::Shared().NextDouble() * letra->Peso, letra->Letra);
    });
    // Weight 0 gives key 0, and the stable sort keeps such letters in their given order.
    std::ranges::stable_sort(keyed, std::greater(), &KeyedLetter::first);
    return Lists::Select(keyed, &KeyedLetter::second);
}

}  // namespace Velkor::Quillo::Domain::GameplayExtensions
