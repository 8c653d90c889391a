#pragma once

#include <string>
#include <string_view>

namespace Velkor::Quillo::Service::StringUtils {

/// A typed guess as the server expects it: without accents, trimmed, and in upper case whatever the device's culture.
std::string NormalizeString(std::string_view text);

}  // namespace Velkor::Quillo::Service::StringUtils
