#pragma once

#include <optional>
#include <string>

#include "quillo/domain/collectibles/collectible.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// What every form of a collectible carries.
struct BaseCollectible : IApiModel {
    REFLECTED(BaseCollectible);

    Guid Id;
    std::string Identificador;
    std::optional<std::string> Nome;
    Domain::CollectibleType Tipo{};
};

/// A collectible within a prize.
struct CollectibleResumo : BaseCollectible {
    REFLECTED(CollectibleResumo);
    Ref<Domain::CollectibleResumo> ToDomain() const;

    bool Desbloqueado = false;
};

}  // namespace Velkor::Quillo::Service::Model::Response
