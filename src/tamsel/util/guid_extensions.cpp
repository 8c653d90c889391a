/*
 * Derives a repeatable GUID from a namespace and a name through Guid::FromName, once an empty
 * namespace and a blank name have been refused with ArgumentError.
 */
#include "tamsel/util/guid_extensions.h"

#include "base/errors.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Util::GuidExtensions {

Guid CreateNameBasedGuidV5(const Guid& namespaceId, std::string_view name) {
    if (namespaceId.IsEmpty()) throw ArgumentError("Value cannot be guid empty. (Parameter 'namespaceId')");
    if (Strings::IsBlank(name)) throw ArgumentError("Value cannot be null or whitespace. (Parameter 'name')");
    return Guid::FromName(namespaceId, name);
}

}  // namespace Velkor::Tamsel::Util::GuidExtensions
