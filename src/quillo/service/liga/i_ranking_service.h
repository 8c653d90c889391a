#pragma once

#include <vector>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class TierLiga : int;
class IDisplayPlayer;
class LigaRanking;
class LigaRankingAmigos;
class LigaResultado;
class TierInfo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// The leagues: their prize tables, their rankings, and the result of a period that has ended.
class IRankingService : public virtual IService, public virtual IBootable {
public:
    /// The tiers that can be played in, lowest first.
    virtual std::vector<Domain::TierLiga> TierLigas() const = 0;

    virtual bool TemLigaResultadoPraVer() const = 0;
    /// The result that was fetched and has not been shown yet, or null.
    virtual Ref<Domain::LigaResultado> LigaResultadoToBeSeen() const = 0;
    virtual void SetLigaResultadoToBeSeen(Ref<Domain::LigaResultado> resultado) = 0;
    /// The result has been shown.
    virtual void VerLigaResultado() = 0;

    // The prize tables are loaded once.
    virtual Task<ServiceResponse<std::vector<Ref<Domain::TierInfo>>>> GetTierInfosList() = 0;
    /// Fails for a tier that has no table.
    virtual Task<ServiceResponse<Ref<Domain::TierInfo>>> GetTierInfo(Domain::TierLiga tier) = 0;

    /// The player's period has ended, or the player is due to enter a first league.
    virtual bool ShouldGetLeagueResult() const = 0;
    virtual Task<ServiceResponse<Ref<Domain::LigaResultado>>> GetLeagueResult() = 0;
    /// Also brings the local player's rank up to date.
    virtual Task<ServiceResponse<Ref<Domain::LigaRanking>>> GetLeague() = 0;
    virtual Task<ServiceResponse<Ref<Domain::LigaRankingAmigos>>> GetRankingFriends(
        std::vector<Ref<Domain::IDisplayPlayer>> players) = 0;
};

}  // namespace Velkor::Quillo::Service
