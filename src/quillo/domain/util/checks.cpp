/*
 * Passes text through unchanged or throws; NotBlank also refuses whatever Strings::IsBlank
 * reports, not just the empty string.
 */
#include "quillo/domain/util/checks.h"

#include "base/strings.h"

namespace Velkor::Quillo::Domain {

std::string NotEmpty(std::string text, const char* what) {
    if (text.empty()) throw ArgumentNullError(what);
    return text;
}

std::string NotBlank(std::string text, const char* what) {
    if (Strings::IsBlank(text)) throw ArgumentNullError(what);
    return text;
}

}  // namespace Velkor::Quillo::Domain
