#pragma once

#include <string>
#include <vector>

#include "server/world.h"

namespace Velkor::Server {

enum class RouteKind {
    Normal,  ///< Needs a valid token.
    Open,    ///< Needs none, though one that is sent must be valid.
    /// Like Normal, for a call that changes the caller's state: a retry is given the first answer and changes nothing.
    /// A retry is the same body as the caller's last call of such a route, within a while, and finds what the route's
    /// occasion names as that call left it. A call that the player really makes twice differs in one of these,
    /// or follows an answer that reached the player when the route's repeats are Alike.
    Once,
};

/// Whether a call that the player really makes again can come with the same body as a retry, and nothing between.
enum class Repeat { Differs, Alike };

struct Route {
    std::string Path;  ///< Under /api/.
    /// Gives the envelope's record, or throws a Refusal.
    Json (*Answer)(const Call& call);
    RouteKind Kind = RouteKind::Normal;
    /// Of a Once route whose body can come again for a new claim: what that claim finds changed since the last one.
    Json (*Occasion)(const Call& call) = nullptr;
    /// Of a Once route whose real repeats can look like a retry (Alike): a call like the last is its retry only when
    /// the server knows that the last call's answer did not reach the player, spoiled or sent past the client's
    /// time-out.
    Repeat Repeats = Repeat::Differs;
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
