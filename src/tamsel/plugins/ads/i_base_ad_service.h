#pragma once

#include <type_traits>
#include <typeinfo>

#include "base/task.h"
#include "tamsel/core/i_service.h"
#include "tamsel/plugins/ads/ad_service_config.h"
#include "tamsel/plugins/ads/placement.h"
#include "tamsel/service/service_response.h"

namespace Velkor::Tamsel::Plugins::Ads {

/// The entry point of the ads plug-in.
class IBaseAdService : public virtual Core::IService, public virtual Core::IBootable {
public:
    /// A new service, bound to the advertisement and the configuration of this moment; ask again for each use.
    template <class T>
    Ref<T> GetPlacementService() {
        constexpr AdType type = std::is_base_of_v<IBaseInterstitialService, T> ? AdType::Inter
                                : std::is_base_of_v<IBaseRewardedService, T>   ? AdType::Rwd
                                : std::is_base_of_v<IBaseBannerService, T>     ? AdType::Banner
                                                                               : AdType::Unknown;
        // Another T is refused when it is asked for.
        return CreatePlacementService(typeid(T), type).template Cast<T>();
    }

    /// Starts the mediation service and the first load of each type that is wanted.
    virtual Task<Service::ServiceResponse<>> PrepareAndStart() = 0;

protected:
    virtual Ref<IPlacementService> CreatePlacementService(const std::type_info& service, AdType type) = 0;
};

}  // namespace Velkor::Tamsel::Plugins::Ads
