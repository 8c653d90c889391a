/*
 * Builds sample players and language content whose ids are worked out from names, so that a test
 * can name an object's id without holding the object. Categories and ContentUpdate build on
 * Category and its ids, and Player is converted from Refresh, so both describe the same player
 * when given the same name.
 */
#pragma once

#include <string>
#include <vector>

#include "base/lists.h"
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/domain/profile/player_stats.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain::Samples {

/// Always the same for one name.
inline Guid IdOf(const std::string& name) {
    // The kind of object plays no part: a category named "theme" would have the same id as the
    // theme in ContentUpdate.
    return Guid::FromName({}, name);
}

inline Ref<Tamsel::Pellum::Language> English() {
    return New<Tamsel::Pellum::Language>("en", "English", true);
}

inline Ref<Categoria> Category(const std::string& name, int weight = 1, int level = 0,
                               DificuldadeCategoria difficulty = DificuldadeCategoria::Easy) {
    // Weight, level and difficulty do not enter the id, so two categories of one name share it
    // even when they differ otherwise.
    return New<Categoria>(IdOf(name), name, "All about " + name, weight, level, false, difficulty);
}

/// Named `prefix` and a number from 0.
inline std::vector<Ref<Categoria>> Categories(const std::string& prefix, int count, int weight = 1, int level = 0,
                                              DificuldadeCategoria difficulty = DificuldadeCategoria::Easy) {
    std::vector<Ref<Categoria>> categories;
    // Categories("c", 3) gives c0, c1 and c2, and a count of 0 gives an empty list. A second call
    // with the same prefix repeats the ids, so lists that meet in one test need different
    // prefixes.
    for (int i = 0; i < count; ++i)
        categories.push_back(Category(prefix + std::to_string(i), weight, level, difficulty));
    return categories;
}

/// English content of one theme, with the letters A and B and the weightless X.
inline Ref<LanguageContentUpdate> ContentUpdate(const std::vector<Ref<Categoria>>& categories, int version = 1) {
    const std::vector themes{New<Tema>(IdOf("theme"), "https://example.com/theme.png", "Theme", categories)};
    // Listed in another order than the letters below: pairing the two by position would give B the
    // 0 and X the 2, so only a lookup by letter gets them right.
    const std::vector weights{New<PesoPorLetra>("A", 5), New<PesoPorLetra>("X", 0), New<PesoPorLetra>("B", 2)};
    return New<LanguageContentUpdate>("en", version, themes, std::vector<std::string>{"A", "B", "X"}, weights);
}

/// With every part: level 3, 100 coins, 5 lives and 10 gems.
inline Ref<PlayerRefresh> Refresh(const std::string& name = "Ana") {
    return New<PlayerRefresh>(IdOf(name), New<PlayerProfile>(name, "https://example.com/avatar.png", "A1B2", false),
                              New<PlayerLevel>(3, 40, 100), New<PlayerCollectible>("theme", "timer", "frame"),
                              New<PlayerLiga>(TierLiga::Bronze), New<PlayerBank>(100, 5, 10, false, TimeSpan()),
                              New<PlayerStatsResumo>(GameMode::Classic, 2));
}

inline Ref<PlayerLocal> Player(const std::string& name = "Ana") {
    // The token's id is the same for every name. The false says that the player was not registered
    // just now, as in PlainAccount::LoginOrRegister.
    return Refresh(name)->ToPlayerLocal(New<AuthData>(IdOf("token")), false);
}

}  // namespace Velkor::Quillo::Domain::Samples
