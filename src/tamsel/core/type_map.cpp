#include "tamsel/core/type_map.h"

namespace Velkor::Tamsel::Core {

void TypeMap::Add(const std::type_info& type, Ref<Object> entry) {
    if (!Entries_.emplace(type, std::move(entry)).second)
        throw ArgumentError(FullNameOf(type) + " is already registered.");
}

Ref<Object> TypeMap::Find(const std::type_info& type) const {
    const auto found = Entries_.find(type);
    return found == Entries_.end() ? nullptr : found->second;
}

Ref<Object> TypeMap::At(const std::type_info& type) const {
    if (Ref<Object> entry = Find(type)) return entry;
    throw KeyNotFoundError(FullNameOf(type) + " is not registered.");
}

// Emptied before the entries go, since their destructors may still look something up.
void TypeMap::Clear() {
    std::exchange(Entries_, {});
}

}  // namespace Velkor::Tamsel::Core
