/*
 * Stateless helpers that turn match data into what a screen draws, passing a missing side or
 * opponent on as null instead of treating it as an error.
 */
#include "quillo/controller/partida/partida_display.h"

#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/service/image/i_image_fetcher_service.h"

namespace Velkor::Quillo::Controller {

Ref<Domain::PlayerCollectible> CollectiblesOf(const Ref<Domain::PartidaPlayer>& side) {
    return side ? side->PlayerPublico->Collectibles : nullptr;
}

void ShowOpponent(PlayerProfileController& profile, const Domain::Partida& partida,
                  const Weak<Service::IImageFetcherService>& imageFetcherService) {
    profile.Init(partida.Oponente ? partida.Oponente->PlayerPublico : nullptr, imageFetcherService.Lock(),
                 /*hideNameIfMissing=*/true, /*showCreatorBadge=*/false);
}

std::string MinutesAndSeconds(TimeSpan time) {
    // The colon is escaped so that the format takes it as a literal character: 95 seconds give
    // "01:35".
    return time.ToString("mm\\:ss");
}

}  // namespace Velkor::Quillo::Controller
