#pragma once

#include "base/ref.h"
#include "quillo/domain/home/carrossel_item_manager.h"

namespace Velkor::Quillo::Service {

class IAccountService;
class IQuilloAdService;

/// The home carousel's free life: offered while its ad can be, and ahead of the others when no life is left.
class RewardCardCarrosselManager : public Domain::CarrosselItemManager {
public:
    RewardCardCarrosselManager(Weak<IQuilloAdService> adService, Weak<IAccountService> accountService)
        : AdService_(std::move(adService)), AccountService_(std::move(accountService)) {}

    bool Show() override;

private:
    Weak<IQuilloAdService> AdService_;
    Weak<IAccountService> AccountService_;
};

}  // namespace Velkor::Quillo::Service
