#pragma once

#include <string>
#include <utility>

#include "base/enum.h"
#include "tamsel/service/service_code.h"

namespace Velkor::Tamsel::StringsFetcher {

NAMED_ENUM(StringsFetcherServiceCode, Unknown = 20000, Strings = 20101);

namespace StringsFetcherServiceUriCode {

/// A strings file, by its path within the read-only assets.
inline Service::ServiceUriCode Strings(std::string path) {
    return {StringsFetcherServiceCode::Strings, std::move(path)};
}

}  // namespace StringsFetcherServiceUriCode

}  // namespace Velkor::Tamsel::StringsFetcher
