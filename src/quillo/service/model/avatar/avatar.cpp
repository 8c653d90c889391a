/*
 * Converts avatars into domain objects, one by one or as a list together with the equipped one.
 */
#include "quillo/service/model/avatar/avatar.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(Avatar, (), Id, ImageUrl);
FIELD_TABLE(AvatarList, (), Equipado, Avatares);

Ref<Domain::AvatarIdentificavel> Avatar::ToDomain() const {
    return New<Domain::AvatarIdentificavel>(Id, ImageUrl);
}

// Equipado is converted on its own, apart from Avatares, and must be set.
Ref<Domain::AvatarIdentificavelList> AvatarList::ToDomain() const {
    return New<Domain::AvatarIdentificavelList>(Equipado->ToDomain(), ToDomainList(Avatares));
}

}  // namespace Velkor::Quillo::Service::Model::Response
