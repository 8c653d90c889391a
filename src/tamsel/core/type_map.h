#pragma once

#include <map>
#include <typeindex>
#include <typeinfo>

#include "base/ref.h"

namespace Velkor::Tamsel::Core {

/// Objects kept under the type by which they are asked for.
class TypeMap {
public:
    /// Throws ArgumentError when the type is taken.
    void Add(const std::type_info& type, Ref<Object> entry);
    /// Null when there is none.
    Ref<Object> Find(const std::type_info& type) const;
    /// Throws KeyNotFoundError.
    Ref<Object> At(const std::type_info& type) const;
    void Clear();

private:
    std::map<std::type_index, Ref<Object>> Entries_;
};

}  // namespace Velkor::Tamsel::Core
