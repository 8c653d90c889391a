#pragma once

#include <string>

#include "base/ref.h"
#include "base/time_span.h"

namespace Velkor::Quillo::Domain {
class Partida;
class PartidaPlayer;
class PlayerCollectible;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

// What the screens of a match show alike.
namespace Velkor::Quillo::Controller {

class PlayerProfileController;

/// Null for the opponent that a random match does not have yet.
Ref<Domain::PlayerCollectible> CollectiblesOf(const Ref<Domain::PartidaPlayer>& side);

/// A match without an opponent shows a placeholder without a name.
void ShowOpponent(PlayerProfileController& profile, const Domain::Partida& partida,
                  const Weak<Service::IImageFetcherService>& imageFetcherService);

/// "00:35"
std::string MinutesAndSeconds(TimeSpan time);

}  // namespace Velkor::Quillo::Controller
