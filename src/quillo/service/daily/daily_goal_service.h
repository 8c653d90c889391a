#pragma once

#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/game_service.h"

namespace Velkor::Quillo::Service {

/// Holds the goal of the day for the run.
class DailyGoalService : public GameService, public virtual IDailyGoalService {
public:
    using GameService::GameService;

    bool PossuiDailyGoal() const override { return DailyGoal_ != nullptr; }
    Ref<Domain::DailyGoal> DailyGoal() const override { return DailyGoal_; }
    void SetListener(Weak<IDailyGoalListener> listener) override { Listener_ = std::move(listener); }
    Weak<IDailyGoalListener> Listener() const override { return Listener_; }
    void GetDaily() override { Fetch(); }
    Task<ServiceResponse<Ref<Domain::DailyGoal>>> UpdateDaily() override;
    Task<ServiceResponse<Ref<Domain::DailyGoalCollect>>> Collect() override;
    Task<ServiceResponse<Ref<Domain::PremiacaoRecebida>>> CollectDouble() override;
    bool DailyReady() const override;
    void JogouPartida() override;

private:
    /// Claims the prize at that endpoint, credits it, and records that on the goal.
    Task<ServiceResponse<Ref<Domain::DailyGoalCollect>>> Claim(Tamsel::Service::ServiceEndPointCode endPoint,
                                                               bool doubled);
    Task<ServiceResponse<Ref<Domain::DailyGoal>>> Fetch();
    void TrackCurrenciesIn(const Domain::PremiacaoRecebida& prize, Domain::CurrencyReceivedOrigin origin) const;

    Ref<Domain::DailyGoal> DailyGoal_;
    Weak<IDailyGoalListener> Listener_;
};

}  // namespace Velkor::Quillo::Service
