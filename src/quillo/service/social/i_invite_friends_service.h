#pragma once

#include <string>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class InviteFriendsResponse;
}

namespace Velkor::Quillo::Service {

/// Shares the player's invitation link, and redeems the links through which the app is installed or opened.
class IInviteFriendsService : public virtual IService, public virtual IBootable {
public:
    /// A boot step that comes after the login.
    virtual void CreateAttributionListeners() = 0;
    /// The response tells only whether a link could be made; it has no data.
    virtual Task<ServiceResponse<Ref<Domain::InviteFriendsResponse>>> ShareLink() = 0;
    virtual void Share(const std::string& subject, const std::string& body) = 0;
};

}  // namespace Velkor::Quillo::Service
