/*
 * Declares the league service and its two pieces of state: prize tables that stay once loaded, and
 * one result waiting to be shown. GetLeagueResult or the setter puts the result in place, and
 * VerLigaResultado takes it out again.
 */
#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "quillo/service/game_service.h"
#include "quillo/service/liga/i_ranking_service.h"

namespace Velkor::Quillo::Service {

/// Holds the prize tables of the leagues, and a result until it has been shown.
class RankingService : public GameService, public virtual IRankingService {
public:
    using GameService::GameService;

    std::vector<Domain::TierLiga> TierLigas() const override;
    bool TemLigaResultadoPraVer() const override { return LigaResultadoToBeSeen_ != nullptr; }
    Ref<Domain::LigaResultado> LigaResultadoToBeSeen() const override { return LigaResultadoToBeSeen_; }
    void SetLigaResultadoToBeSeen(Ref<Domain::LigaResultado> resultado) override {
        LigaResultadoToBeSeen_ = std::move(resultado);
    }
    void VerLigaResultado() override { LigaResultadoToBeSeen_ = nullptr; }
    Task<ServiceResponse<std::vector<Ref<Domain::TierInfo>>>> GetTierInfosList() override;
    Task<ServiceResponse<Ref<Domain::TierInfo>>> GetTierInfo(Domain::TierLiga tier) override;
    bool ShouldGetLeagueResult() const override;
    Task<ServiceResponse<Ref<Domain::LigaResultado>>> GetLeagueResult() override;
    Task<ServiceResponse<Ref<Domain::LigaRanking>>> GetLeague() override;
    Task<ServiceResponse<Ref<Domain::LigaRankingAmigos>>> GetRankingFriends(
        std::vector<Ref<Domain::IDisplayPlayer>> players) override;

private:
    void TrackResult(const Ref<Domain::LigaResultado>& resultado) const;

    // Has no value until a load has succeeded, which keeps "not loaded" apart from "loaded, but
    // empty".
    std::optional<OrderedMap<Domain::TierLiga, Ref<Domain::TierInfo>>> TierInfos_;
    // Null means that nothing waits to be shown. There is room for one result, so a new one
    // replaces an unseen one.
    Ref<Domain::LigaResultado> LigaResultadoToBeSeen_;
};

}  // namespace Velkor::Quillo::Service
