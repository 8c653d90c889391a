#pragma once

#include "base/guid.h"
#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// The stored proof of who the player is: the token that the server issued at registration or recovery.
class AuthData : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(AuthData);

    explicit AuthData(Guid token = {});

    void ChangeToken(Guid token) { Token = token; }

    Guid Token;
};

/// The local player's account.
class AccountInfo {
public:
    explicit AccountInfo(Ref<Domain::AuthData> authData) : AuthData(NotNull(authData, "authData")) {}

    Ref<Domain::AuthData> AuthData;
};

using IAuthData = AuthData;
using IAccountInfo = AccountInfo;

}  // namespace Velkor::Quillo::Domain
