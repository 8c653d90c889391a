#pragma once

#include <string>

#include "quillo/domain/avatar/avatar.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// A picture that a player can wear.
struct Avatar : IApiModel {
    REFLECTED(Avatar);
    Ref<Domain::AvatarIdentificavel> ToDomain() const;

    Guid Id;
    std::string ImageUrl;
};

/// The answer of avatar/list.
struct AvatarList : IApiModel {
    REFLECTED(AvatarList);
    Ref<Domain::AvatarIdentificavelList> ToDomain() const;

    Ref<Avatar> Equipado;
    ModelList<Avatar> Avatares;
};

}  // namespace Velkor::Quillo::Service::Model::Response
