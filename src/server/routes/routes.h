#pragma once

#include <string>
#include <vector>

#include "server/world.h"

namespace Velkor::Server {

enum class RouteKind {
    Normal,  ///< Needs a valid token.
    Open,    ///< Needs none, though one that is sent must be valid.
    Once,    ///< Like Normal, but a retry with the same body is given the first answer and changes nothing.
};

struct Route {
    std::string Path;  ///< Under /api/.
    /// Gives the envelope's record, or throws a Refusal.
    Json (*Answer)(const Call& call);
    RouteKind Kind = RouteKind::Normal;
};

using Routes = std::vector<Route>;

Routes AccountRoutes();
Routes SocialRoutes();
Routes ProfileRoutes();
Routes ConfigRoutes();
Routes ContentRoutes();
Routes MatchRoutes();
Routes LadderRoutes();
Routes LeagueRoutes();
Routes MarathonRoutes();
Routes SecretWordRoutes();
Routes ConsensusRoutes();
Routes MissionRoutes();
Routes ShopRoutes();

/// The routes of every area.
Routes AllRoutes();

}  // namespace Velkor::Server
