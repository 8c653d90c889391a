#pragma once

#include <atomic>

#include "tamsel/pellum/i_internet_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Pellum {

/// Probes an address of the server that answers with no content.
class InternetService : public Service::BaseService, public virtual IInternetService {
public:
    using BaseService::BaseService;
    ~InternetService() override;

    Pellum::InternetState InternetState() const override { return internetState_; }
    bool HasInternet() const override { return internetState_ == Pellum::InternetState::Ok; }
    void StartChecking() override;
    Task<Service::ServiceResponse<Pellum::InternetState>> CheckInternet() override;
    Task<> TakeDown() override;

    int NumberChecks() const { return numberChecks_; }

private:
    /// Holds the service weakly, so that the loop ends with it.
    static Task<> StartConnectionCheckerRoutine(Weak<InternetService> service, CancellationToken token);

    std::atomic<Pellum::InternetState> internetState_ = Pellum::InternetState::Ok;
    int numberChecks_ = 0;
    CancellationSource connectionCheckerCts_;
};

}  // namespace Velkor::Tamsel::Pellum
