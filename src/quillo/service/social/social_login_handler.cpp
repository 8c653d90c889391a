/*
 * Carries out the linking that the networks share: it stores the invalid mark, sends the
 * credentials to the server, and runs the caller's confirm step unless a failure or a conflict
 * comes back. The preferences are loaded afresh for each change and saved at once, so no step
 * works on an old copy. Outcomes that need no server are wrapped in the same response type.
 */
#include "quillo/service/social/social_login_handler.h"

#include "quillo/domain/player/player_refresh.h"
#include "quillo/service/model/player/player.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

constexpr int HttpBadRequest = 400;

}  // namespace

SocialLoginHandler::SocialLoginHandler(const ServiceUtils& serviceUtils, LoginType loginType,
                                       Tamsel::Service::ServiceEndPointCode linkEndPoint)
    : BaseService(serviceUtils), LoginType_(loginType), LinkEndPoint_(linkEndPoint) {}

ScopeGuard SocialLoginHandler::SkipPause(std::source_location caller) const {
    const auto key = GetService<Tamsel::Service::IBaseApplicationService>()->SkipPause(caller);
    // The guard holds the key by copy, so the pause is skipped until the guard is destroyed, also
    // when the waiting coroutine is left by an exception.
    return ScopeGuard([key] { key->Unskip(); });
}

Task<SocialLoginHandler::LoginResponse> SocialLoginHandler::Link(HttpData credentials, Action<> confirm) {
    // Link itself does not clear this mark; that is left to confirm. After a failed call or a
    // conflict it therefore stays set.
    InvalidateConnection();
    const auto answer = co_await ApiCaller->Call<Model::Response::PlayerSocialConnect>(LinkEndPoint_, credentials);
    using Link = ServiceResponse<Ref<Domain::PlayerSocialConnect>>;
    const auto converted = answer.Record ? answer.ToDomain() : Link(nullptr, answer);
    if (converted.Fail()) co_return converted;

    const auto& link = converted.Data;
    // An answer without link data counts as free of conflict, and so is confirmed.
    const bool conflict = link && link->Conflict;
    if (!conflict) confirm();
    const LoginResult result = conflict ? LoginResult::PlayerConflict : LoginResult::PlayerSaved;
    // A conflict is still a successful response, so callers have to look at the result and not
    // only at Fail().
    co_return {New<SocialLoginResponse>(result, LoginType_, link), answer};
}

void SocialLoginHandler::InvalidateConnection() const {
    UpdatePrefs([&](SocialPrefs& prefs) { prefs.Invalidate(LoginType_); });
}

void SocialLoginHandler::ValidateConnection() const {
    const auto prefs = LoadDocument<SocialPrefs>();
    // Unlike UpdatePrefs, this does not create missing preferences: it relies on
    // InvalidateConnection having run before.
    if (!prefs) throw InvalidOperationError("Tentando atualizar o SocialPrefs sem ter um criado!");
    prefs->Validate(LoginType_);
    SaveDocument(prefs);
}

SocialLoginHandler::LoginResponse SocialLoginHandler::Ended(LoginResult result) const {
    // A success, since a login that the player ended is not an error; PluginFailure is the failed
    // counterpart.
    return LoginResponse::CreateSuccessEmptyServiceResponse(New<SocialLoginResponse>(result, LoginType_),
                                                            LinkEndPoint_);
}

SocialLoginHandler::LoginResponse SocialLoginHandler::PluginFailure() const {
    return ServiceResponse<>::CreateRawServiceResponse(LinkEndPoint_, false, ServiceResponseStatus::Ok, "", true, false,
                                                       HttpBadRequest, nullptr);
}

void SocialLoginHandler::UpdatePrefs(const Action<SocialPrefs&>& change) const {
    Ref<SocialPrefs> prefs = LoadDocument<SocialPrefs>();
    if (!prefs) prefs = New<SocialPrefs>();
    change(*prefs);
    SaveDocument(prefs);
}

}  // namespace Velkor::Quillo::Service
