#pragma once

#include "quillo/service/service_base.h"

namespace Velkor::Quillo::Domain {
class Config;
class PlayerLocal;
class PlayerRefresh;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

class IQuilloAnalyticsService;

/// A service with short ways to what most of the game's services need of each other.
class GameService : public BaseService {
public:
    using BaseService::BaseService;

protected:
    Ref<Domain::PlayerLocal> LocalPlayer() const;
    Ref<Domain::Config> Configuration() const;
    Ref<IQuilloAnalyticsService> Tracker() const;

    /// Brings the local player up to date with an answer of the server.
    void ApplyRefresh(const Ref<Domain::PlayerRefresh>& playerRefresh) const;
    // Both accept a missing prize. A level gained is reported with the level reached, so the answer's refresh goes
    // to the player first.
    void TrackLevelUpIn(const Ref<Domain::PremiacaoRecebida>& prize) const;
    void TrackCollectiblesIn(const Ref<Domain::PremiacaoRecebida>& prize) const;

    /// Calls an endpoint whose one field is "request".
    template <class Record = void, class Request>
    Task<ApiResponse<Record>> Post(const Tamsel::Service::ServiceEndPointCode& endPoint, const Request& request) const {
        return ApiCaller->Call<Record>(endPoint, HttpData().AddField("request", request));
    }

    // The outcomes of operations that were decided on the device, labelled with the call that they stand for.
    static ServiceResponse<> Success(const Tamsel::Service::ServiceCode& code);
    static ServiceResponse<> Failure(const Tamsel::Service::ServiceCode& code);
};

}  // namespace Velkor::Quillo::Service
