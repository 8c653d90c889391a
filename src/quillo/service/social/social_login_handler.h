#pragma once

#include <source_location>
#include <utility>

#include "base/scope_guard.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/service/service_base.h"
#include "tamsel/threading/await_callback.h"

namespace Velkor::Quillo::Service {

class IQuilloAnalyticsService;

/// The way in which every network is linked: its own sign-in dialog, and then a call to the game's server. The network
/// is marked invalid from before that call until the link is confirmed, so the next boot can undo a link that was cut
/// short or whose conflict was never settled.
class SocialLoginHandler : public BaseService {
public:
    using LoginResponse = ServiceResponse<Ref<Domain::SocialLoginResponse>>;

protected:
    SocialLoginHandler(const ServiceUtils& serviceUtils, Domain::LoginType loginType,
                       Tamsel::Service::ServiceEndPointCode linkEndPoint);

    /// Opens a dialog that answers by callback. Leaving the app for it does not count as a pause.
    template <class T>
    Task<T> AwaitDialog(Action<Action<T>> open, std::source_location caller = std::source_location::current()) {
        const ScopeGuard pauseKey = SkipPause(caller);
        co_return co_await Tamsel::Threading::AwaitCallback<T>(open);
    }

    /// `PlayerSaved` after running `confirm`, `PlayerConflict`, or the server's failure.
    Task<LoginResponse> Link(HttpData credentials, Action<> confirm);
    /// Sets the invalid mark, creating the preferences if need be.
    void InvalidateConnection() const;
    /// Clears the invalid mark.
    void ValidateConnection() const;

    // Outcomes that needed no server.
    LoginResponse Ended(Domain::LoginResult result) const;
    LoginResponse PluginFailure() const;

    /// Changes and saves the stored preferences, which start as the defaults.
    void UpdatePrefs(const Action<Domain::SocialPrefs&>& change) const;

    /// Unset until the social service hands it over.
    Weak<IQuilloAnalyticsService> Analytics;

private:
    ScopeGuard SkipPause(std::source_location caller) const;

    const Domain::LoginType LoginType_;
    const Tamsel::Service::ServiceEndPointCode LinkEndPoint_;
};

}  // namespace Velkor::Quillo::Service
