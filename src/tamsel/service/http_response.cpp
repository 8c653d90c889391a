#include "tamsel/service/http_response.h"

#include "base/format.h"

namespace Velkor::Tamsel::Service {

std::string HttpSupportCode::ToString() const {
    return Strings::Format(
        "HttpStatusCode: {0}\nError: {1}\nIsNetworkError: {2}\nIsHttpError: {3}\nHasInternet: {4}\nHttpUrl: {5}",
        HttpStatusCode, Error, IsNetworkError, IsHttpError, HasInternet, UriCode.Uri);
}

}  // namespace Velkor::Tamsel::Service
