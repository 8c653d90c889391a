/*
 * Maps a league tier to the text key of its name and to the tier of the icon view, and throws for
 * values outside the mapping.
 */
#include "quillo/controller/ranking/ranking_extensions.h"

namespace Velkor::Quillo::Controller {

using Domain::TierLiga;
using Service::TextKey;

// Unranked has a key of its own, and Bronze to Master follow as 01 to 06, so Gold gives
// ranking_league_03_name.
TextKey RankingExtensions::ToTextKey(TierLiga tier) {
    switch (tier) {
        case TierLiga::Unranked:
            return TextKey::ranking_unranked_league_name;
        case TierLiga::Bronze:
            return TextKey::ranking_league_01_name;
        case TierLiga::Silver:
            return TextKey::ranking_league_02_name;
        case TierLiga::Gold:
            return TextKey::ranking_league_03_name;
        case TierLiga::Platinum:
            return TextKey::ranking_league_04_name;
        case TierLiga::Diamond:
            return TextKey::ranking_league_05_name;
        case TierLiga::Master:
            return TextKey::ranking_league_06_name;
        default:
            throw ArgumentOutOfRangeError("tier");
    }
}

View::TierIconView::Tier RankingExtensions::ToTierItemView(TierLiga tier) {
    // The cast would let an out-of-range number through, so the bounds are checked first. Unknown
    // is accepted here, unlike in ToTextKey.
    if (tier < TierLiga::Unknown || tier > TierLiga::Master) throw ArgumentOutOfRangeError("tier");
    return static_cast<View::TierIconView::Tier>(tier);  // The two enumerations are numbered alike.
}

}  // namespace Velkor::Quillo::Controller
