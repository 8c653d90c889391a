#pragma once

#include <string>
#include <vector>

#include "base/guid.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// A picture that a player can wear.
class AvatarIdentificavel {
public:
    AvatarIdentificavel(Guid id, std::string url);

    Guid Id;
    std::string Url;
};
using IAvatarIdentificavel = AvatarIdentificavel;

/// The avatars to choose from, and the one in use, which need not be among them.
class AvatarIdentificavelList {
public:
    AvatarIdentificavelList(Ref<AvatarIdentificavel> avatarAtual, std::vector<Ref<AvatarIdentificavel>> avatares);

    Ref<AvatarIdentificavel> Equipado;
    std::vector<Ref<AvatarIdentificavel>> Avatares;
};
using IAvatarIdentificavelList = AvatarIdentificavelList;

}  // namespace Velkor::Quillo::Domain
