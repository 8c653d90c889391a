#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class DailyGoal;
class DailyGoalCollect;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

class IDailyGoalListener : public virtual Object {
public:
    /// The prize was collected, undoubled.
    virtual void OnDailyCollect() = 0;
};

/// Holds the goal of the day, and collects its prize.
class IDailyGoalService : public virtual IService, public virtual IBootable {
public:
    virtual bool PossuiDailyGoal() const = 0;
    /// Null until a fetch has succeeded.
    virtual Ref<Domain::DailyGoal> DailyGoal() const = 0;
    /// There is one listener at a time; null clears it.
    virtual void SetListener(Weak<IDailyGoalListener> listener) = 0;
    virtual Weak<IDailyGoalListener> Listener() const = 0;

    /// Starts the fetch without waiting for it.
    virtual void GetDaily() = 0;
    /// Fetches the goal when none is held or it is out of date.
    virtual Task<ServiceResponse<Ref<Domain::DailyGoal>>> UpdateDaily() = 0;
    virtual Task<ServiceResponse<Ref<Domain::DailyGoalCollect>>> Collect() = 0;
    virtual Task<ServiceResponse<Ref<Domain::PremiacaoRecebida>>> CollectDouble() = 0;

    /// A goal is held, and its prize waits to be collected.
    virtual bool DailyReady() const = 0;
    /// Tells the goal that a match was played.
    virtual void JogouPartida() = 0;
};

}  // namespace Velkor::Quillo::Service
