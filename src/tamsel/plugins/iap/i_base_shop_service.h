#pragma once

#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Plugins {

/// What the boot needs of any game's shop.
class IBaseShopService : public virtual Core::IService, public virtual Core::IBootable {
public:
    /// The catalogue is loaded and the platform's store is set up.
    virtual bool Ready() const = 0;
    virtual void LoadProductsAndInitNativeStoreOnBackground() = 0;
};

}  // namespace Velkor::Tamsel::Plugins
