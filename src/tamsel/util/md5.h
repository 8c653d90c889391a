#pragma once

#include <string>
#include <string_view>

namespace Velkor::Tamsel::Util::Md5 {

/// 32 lower-case hexadecimal digits. For naming things, not for protecting them.
std::string ComputeHash(std::string_view text);

}  // namespace Velkor::Tamsel::Util::Md5
