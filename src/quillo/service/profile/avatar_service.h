#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/profile/i_avatar_service.h"

namespace Velkor::Quillo::Service {

/// Asks the server for the avatars every time, since each level may add some.
class AvatarService : public GameService, public virtual IAvatarService {
public:
    using GameService::GameService;

    Task<ServiceResponse<Ref<Domain::AvatarIdentificavelList>>> List() override;
};

}  // namespace Velkor::Quillo::Service
