#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Service {

/// Names the texts that depend on a number. The strings files hold each under its name, a hyphen and the plural
/// variant. The values are hashes of the names, like those of TextKey.
// clang-format off
NAMED_ENUM(PluralVariationTextKey,
    unknown = 0,
    ladder_card_remaining_time = -2098728278,
    ladder_remaining_time = 882063615,
    temp_time_days = -1821450010,
    temp_time_hours = 893576504,
    temp_time_minutes = -680404810,
    collectible_blocked_by_level_info = -1082398545,
    ranking_info_modal_points_number = 1492741763,
    ranking_item_points = -1710999704,
    tutorial_hint = -685958592,
    alert_no_currency_haslifes_title = -1144283953,
    level_up_tittle = 8685343,
    marathon_round_results_score_total_card_points = -216104673,
    marathon_ranking_prize_popup_gems = -187024524,
    marathon_ranking_prize_popup_coins = -881574454);
// clang-format on

/// Names the numbered lists of texts, of which the game has none.
NAMED_ENUM(ListTextKey, unknown = 0);

}  // namespace Velkor::Quillo::Service
