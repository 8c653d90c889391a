/*
 * Gives each constructed AuthData a fresh Id, whatever token it receives.
 */
#include "quillo/domain/player/auth_data.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(AuthData, (), Id, Token);

AuthData::AuthData(Guid token) : Token(token) {
    Id = Guid::NewGuid();
}

}  // namespace Velkor::Quillo::Domain
