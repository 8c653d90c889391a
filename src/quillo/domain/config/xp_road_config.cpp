/*
 * Turns the XP rules into a table of levels with running totals and prizes. BuildLevelTable walks
 * the XP entries in key order and asks PrizesOf for the prizes of each; one bad entry throws and
 * no table is returned.
 */
#include "quillo/domain/config/xp_road_config.h"

#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Quillo::Domain {

std::vector<Ref<LevelInfo>> LevelTableRules::BuildLevelTable() const {
    std::vector<Ref<LevelInfo>> table;
    int totalExp = 0;
    for (const auto& [key, requiredExp] : LevelExpTable) {
        const std::optional<int> level = Strings::ParseInt(key);
        if (!level) throw FormatError("Level '" + key + "' of the XP table is not a number");
        // Skipped before the sum, so XP listed for level 1 counts nowhere. With 100 for level 2
        // and 150 for level 3, the totals are 100 and 250.
        if (*level == 1) continue;
        if (__builtin_add_overflow(totalExp, requiredExp, &totalExp))
            throw FormatError("The XP table's total passes the largest number at level " + key);
        const Ref<PremiacaoLevel> prizes = PrizesOf(key, *level);
        table.push_back(New<LevelInfo>(*level, requiredExp, totalExp, prizes, prizes->Avatares));
    }
    return table;
}

Ref<PremiacaoLevel> LevelTableRules::PrizesOf(const std::string& key, int level) const {
    std::vector<Ref<Premio>> premios{PremioBaseLevelUp};
    // Level 10 gets both base prizes, unless it is listed as an exception.
    if (level % 5 == 0 && !Lists::Contains(ExcecoesPremioLevelUpMultiplosDe5, level))
        premios.push_back(PremioBaseLevelUpMultiplosDe5);

    const Ref<PremiacaoLevel>* own = PremioPorLevel.Find(key);
    if (!own)
        return New<PremiacaoLevel>(premios, std::vector<Ref<CollectibleResumo>>(),
                                   std::vector<Ref<AvatarIdentificavel>>());
    // Only the level's own prizes are filtered by quantity; the base ones stay as configured.
    Lists::Append(premios,
                  Lists::Where((*own)->Premios, [](const Ref<Premio>& premio) { return premio->Quantidade > 0; }));
    return New<PremiacaoLevel>(premios, (*own)->Collectibles, (*own)->Avatares);
}

}  // namespace Velkor::Quillo::Domain
