#include "tamsel/service/api_response.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::Service {

FIELD_TABLE(ApiResponseModel, (), Ok, Status, Msg);

std::string ApiSupportCode::ToString() const {
    return HttpSupportCode::ToString() + "\nApiEndpoint: " + ApiEndPointCode.EndPoint() +
           "\nApiException: " + (ApiException ? Describe(ApiException).Message : "null");
}

}  // namespace Velkor::Tamsel::Service
