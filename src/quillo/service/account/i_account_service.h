#pragma once

#include "base/event.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class LoginType : int;
class PlayerLocal;
class PlayerSocialConnect;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Logs the player in, registering or recovering an account when the device has none, and holds the local player.
class IAccountService : public virtual IService, public virtual IBootable {
public:
    virtual bool HasToken() const = 0;
    /// Null until a login, registration or recovery has succeeded.
    virtual Ref<Domain::PlayerLocal> PlayerLocal() const = 0;

    virtual void LoadLocalAccountInfo() = 0;
    virtual Task<ServiceResponse<>> LoginOrRegister() = 0;
    /// Settles a social login that belongs to another account.
    virtual void ResolveConflict(bool keepCurrentAccount, Domain::LoginType loginType,
                                 const Ref<Domain::PlayerSocialConnect>& conflictPlayer) = 0;
    virtual Task<ServiceResponse<>> EraseAccountData() = 0;

    /// Raised after every successful login, registration or recovery.
    Event<> OnLoginCompleted;
};

}  // namespace Velkor::Quillo::Service
