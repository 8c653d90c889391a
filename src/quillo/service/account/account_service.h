/*
 * Declares the account service that the rest of the game reaches through IAccountService. The
 * public calls cover start-up, conflicts and erasure, while the private coroutines are the steps
 * of LoginOrRegister and pass on the first failure they meet. The fields below are filled along
 * the way and shared by those steps.
 */
#pragma once

#include <optional>
#include <string>

#include "quillo/service/account/i_account_service.h"
#include "quillo/service/service_base.h"

namespace Velkor::Tamsel::Pellum {
class Device;
}

namespace Velkor::Quillo::Domain {
class AuthData;
}

namespace Velkor::Quillo::Service {

class ISocialService;

namespace Model::Response {
struct PlayerRegister;
}

class AccountService : public BaseService, public virtual IAccountService {
public:
    using BaseService::BaseService;

    bool HasToken() const override { return HasToken_; }
    Ref<Domain::PlayerLocal> PlayerLocal() const override { return PlayerLocal_; }

    void LoadLocalAccountInfo() override;
    Task<ServiceResponse<>> LoginOrRegister() override;
    void ResolveConflict(bool keepCurrentAccount, Domain::LoginType loginType,
                         const Ref<Domain::PlayerSocialConnect>& conflictPlayer) override;
    Task<ServiceResponse<>> EraseAccountData() override;

private:
    // None leads to the registration of a new player.
    enum class RecoveryMethod { None, GooglePlayGames, KeyChain };

    void LoadDevice();
    /// The token of the account stored on this device, if it has one.
    std::optional<Guid> GetPlayerToken() const;
    RecoveryMethod FindRecoveryMethod() const;
    Task<ServiceResponse<>> Login(Ref<Domain::AuthData> authData);
    Task<ServiceResponse<>> RecoverAccountByGoogleAuthCode(std::string googleAuthCode);
    Task<ServiceResponse<>> RecoverAccountByKeychainToken(Guid token);
    Task<ServiceResponse<>> RecoverAccount(HttpData httpData);
    Task<ServiceResponse<>> RegisterNewPlayer();
    Task<ServiceResponse<>> CallRegisterApi(HttpData httpData);
    /// Fails when the answer's player breaks a rule of the game's model; its token is kept all the same.
    ServiceResponse<> CreatePlayer(const ApiResponse<Model::Response::PlayerRegister>& answer);
    void UpdateKeychainToken(const Guid& token) const;
    Task<ServiceResponse<>> EraseAccount();
    HttpData GetDeviceData() const;
    Ref<ISocialService> Social() const;

    // Whether a token was stored when LoadLocalAccountInfo ran.
    bool HasToken_ = false;
    // Replaced as a whole by each successful login, registration or recovery.
    Ref<Domain::PlayerLocal> PlayerLocal_;
    // Null until LoadLocalAccountInfo; GetDeviceData reads its id without a check.
    Ref<Tamsel::Pellum::Device> Device_;
    // Filled at the start of LoginOrRegister, before the first request is built.
    std::string Idfa_;
};

}  // namespace Velkor::Quillo::Service
