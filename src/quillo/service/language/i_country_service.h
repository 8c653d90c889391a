#pragma once

#include <vector>

#include "quillo/service/service_types.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Service {

/// The countries that the player can choose from, loaded once at boot.
class ICountryService : public virtual IService, public virtual IBootable {
public:
    /// Starts the load; a failure is silent.
    virtual void UpdateCountries() = 0;
    /// Empty until a load has succeeded.
    virtual const std::vector<Ref<Tamsel::Pellum::ICountry>>& GetCountries() const = 0;
};

}  // namespace Velkor::Quillo::Service
