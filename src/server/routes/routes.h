#pragma once

#include <string>
#include <vector>

#include "server/world.h"

namespace Velkor::Server {

enum class RouteKind {
    Normal,  ///< Needs a valid token.
    Open,    ///< Needs none, though one that is sent must be valid.
    /// Like Normal, for a call that changes the caller's state: a retry is given the first answer and changes nothing.
    /// A retry is the caller's last call of such a route sent again, the same route and body, after the server knows
    /// that its answer did not reach the player (spoiled, or sent past the client's time-out), and before the
    /// player's next such call that changes something, or login. A call that changed nothing is not remembered, and
    /// the same call after an answer that arrived is carried out again.
    Once,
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
