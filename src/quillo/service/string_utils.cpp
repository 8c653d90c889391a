/*
 * Turns text into one normal form through a chain of string helpers, run from the innermost out.
 */
#include "quillo/service/string_utils.h"

#include "base/strings.h"

namespace Velkor::Quillo::Service::StringUtils {

std::string NormalizeString(std::string_view text) {
    return Strings::ToUpper(Strings::Trim(Strings::Replace(Strings::RemoveAccents(text), "/r", "")));
}

}  // namespace Velkor::Quillo::Service::StringUtils
