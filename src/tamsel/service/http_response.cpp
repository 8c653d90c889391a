/*
 * Writes the diagnosis of a transfer as lines of text.
 */
#include "tamsel/service/http_response.h"

#include <vector>

#include "base/format.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Service {

// Leaves out IsDataProcessingError, ElapsedTime and the address's code, so a failure in processing
// the data shows only in the Error line, if that is filled.
std::string HttpSupportCode::ToString() const {
    return Strings::Join(
        std::vector{
            Strings::Format("HttpStatusCode: {0}", HttpStatusCode),
            "Error: " + Error,
            Strings::Format("IsNetworkError: {0}", IsNetworkError),
            Strings::Format("IsHttpError: {0}", IsHttpError),
            Strings::Format("HasInternet: {0}", HasInternet),
            Strings::Format("HttpUrl: {0}", UriCode.Uri),
        },
        "\n");
}

}  // namespace Velkor::Tamsel::Service
