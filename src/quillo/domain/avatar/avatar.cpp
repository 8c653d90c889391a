/*
 * Builds avatars and the list a player picks from, refusing an avatar without a URL.
 */
#include "quillo/domain/avatar/avatar.h"

namespace Velkor::Quillo::Domain {

AvatarIdentificavel::AvatarIdentificavel(Guid id, std::string url) : Id(id), Url(std::move(url)) {
    // Tests the member, because the parameter has already been moved from.
    if (Url.empty()) throw ArgumentError("Url is null or empty");
}

AvatarIdentificavelList::AvatarIdentificavelList(Ref<AvatarIdentificavel> avatarAtual,
                                                 std::vector<Ref<AvatarIdentificavel>> avatares)
    : Equipado(NotNull(std::move(avatarAtual), "avatarAtual")), Avatares(std::move(avatares)) {}

}  // namespace Velkor::Quillo::Domain
