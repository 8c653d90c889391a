/*
 * Declares the service that sends invite links and redeems incoming codes, with the conversion
 * record as the one field it adds.
 */
#pragma once

#include "quillo/service/service_base.h"
#include "quillo/service/social/conversion_data_listener.h"
#include "quillo/service/social/i_invite_friends_service.h"

namespace Velkor::Quillo::Domain {
class Conversion;
}

namespace Velkor::Quillo::Service {

class InviteFriendsService : public BaseService, public virtual IInviteFriendsService {
public:
    using BaseService::BaseService;

    void CreateAttributionListeners() override;
    Task<ServiceResponse<Ref<Domain::InviteFriendsResponse>>> ShareLink() override;
    void Share(const std::string& subject, const std::string& body) override;

private:
    Task<> AddFriendFromAttributionLink(ConversionDataListener::Source source, std::string data);
    std::string OwnCode() const;

    // Null until CreateAttributionListeners has run. The callback dereferences it without a check
    // when the data comes from a conversion.
    Ref<Domain::Conversion> ConversionData_;
};

}  // namespace Velkor::Quillo::Service
