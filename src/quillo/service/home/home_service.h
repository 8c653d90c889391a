#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/home/i_home_service.h"

namespace Velkor::Quillo::Service {

/// Gives the turn to the card of the highest priority, which then has to earn it back.
class HomeService : public GameService, public virtual IHomeService {
public:
    using GameService::GameService;

    void Boot() override;
    Ref<Domain::CarrosselItemManager> PeekNextCarrosselCard() override;
    Ref<Domain::CarrosselItemManager> SelectNextCarrosselCard() override;

private:
    /// In the order that breaks ties.
    std::vector<Ref<Domain::CarrosselItemManager>> CarrosselItems_;
};

}  // namespace Velkor::Quillo::Service
