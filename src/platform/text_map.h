#pragma once

#include <string>

#include "base/ordered_map.h"

namespace Velkor::Platform {

/// Named texts, the form in which the phone's services take and give loose data.
using TextMap = OrderedMap<std::string, std::string>;

}  // namespace Velkor::Platform
