/*
 * Shows the tracking prompt if necessary, turns the answer into analytics events and then reports
 * success. The answer goes from the platform service to Track and no further, so a caller learns
 * that the step is over but not what the player chose.
 */
#include "quillo/service/idfa/idfa_service.h"

#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/endpoints.h"
#include "tamsel/plugins/att/att_service.h"

namespace Velkor::Quillo::Service {

namespace {

using Tamsel::Plugins::AttResult;

void Track(AttResult answer, IQuilloAnalyticsService& analytics) {
    switch (answer) {
        case AttResult::Unknown:
            return analytics.idfa_userstatus_notdetermined();
        case AttResult::Denied:
            return analytics.idfa_userstatus_denied();
        case AttResult::Authorized:
            return analytics.idfa_userstatus_authorized();
        // This answer and ShownDenied send two events, the opening of the modal and then the
        // choice, while the answers above send a status alone.
        case AttResult::ShownAuthorized:
            analytics.open_modalnativa_idfa();
            return analytics.allow_modalnativa_idfa();
        case AttResult::ShownDenied:
            analytics.open_modalnativa_idfa();
            return analytics.nottotrack_modalnativa_idfa();
        // Neither of these sends an event, and ShowIfNecessary still succeeds.
        case AttResult::Unsupported:
        case AttResult::Restricted:
            return;
    }
}

}  // namespace

Task<ServiceResponse<>> IdfaService::ShowIfNecessary() {
    const AttResult answer = co_await GetService<Tamsel::Plugins::IAttService>()->ShowAttModalIfNecessary();
    Track(answer, *GetService<IQuilloAnalyticsService>());
    co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::Idfa);
}

}  // namespace Velkor::Quillo::Service
