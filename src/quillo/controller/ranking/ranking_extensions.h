#pragma once

#include "quillo/domain/liga/player_liga.h"
#include "quillo/service/text/text_key.h"
#include "quillo/view/ranking/tier_icon_view.h"

namespace Velkor::Quillo::Controller::RankingExtensions {

/// The tier's name. Throws ArgumentOutOfRangeError for Unknown.
Service::TextKey ToTextKey(Domain::TierLiga tier);
View::TierIconView::Tier ToTierItemView(Domain::TierLiga tier);

}  // namespace Velkor::Quillo::Controller::RankingExtensions
