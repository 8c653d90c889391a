#pragma once

#include <string_view>

#include "base/guid.h"

namespace Velkor::Tamsel::Util::GuidExtensions {

constexpr Guid One(Guid::ByteArray{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});

/// The same GUID for the same namespace and name, on every device. Neither may be empty.
Guid CreateNameBasedGuidV5(const Guid& namespaceId, std::string_view name);

}  // namespace Velkor::Tamsel::Util::GuidExtensions
