/*
 * Gives the derived services their way to the player, the configuration and the analytics, and
 * turns prizes into analytics events. Each lookup goes through GetService at the moment of the
 * call and nothing is stored here, so a caller gets what the owning service holds at that time.
 */
#include "quillo/service/game_service.h"

#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/player/i_player_service.h"

namespace Velkor::Quillo::Service {

Ref<Domain::PlayerLocal> GameService::LocalPlayer() const {
    return GetService<IAccountService>()->PlayerLocal();
}

Ref<Domain::Config> GameService::Configuration() const {
    return GetService<IConfigService>()->Config();
}

Ref<IQuilloAnalyticsService> GameService::Tracker() const {
    return GetService<IQuilloAnalyticsService>();
}

void GameService::ApplyRefresh(const Ref<Domain::PlayerRefresh>& playerRefresh) const {
    GetService<IPlayerService>()->UpdatePlayer(playerRefresh);
}

void GameService::TrackLevelUpIn(const Ref<Domain::PremiacaoRecebida>& prize) const {
    // A prize without a reward stops here, before its XP progression is read.
    if (!prize || !prize->PossuiRecompensa()) return;
    if (prize->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel()) Tracker()->level_up(prize);
}

void GameService::TrackCollectiblesIn(const Ref<Domain::PremiacaoRecebida>& prize) const {
    if (!prize) return;
    // Sends one event per collectible, so a prize with an empty list sends none.
    for (const auto& collectible : prize->Collectibles) Tracker()->collectible_unlocked(collectible);
}

ServiceResponse<> GameService::Success(const Tamsel::Service::ServiceCode& code) {
    return ServiceResponse<>::CreateSuccessEmptyServiceResponse(code);
}

ServiceResponse<> GameService::Failure(const Tamsel::Service::ServiceCode& code) {
    return ServiceResponse<>::CreateFailEmptyServiceResponse(code);
}

}  // namespace Velkor::Quillo::Service
