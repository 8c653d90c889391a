#pragma once

#include <string>
#include <vector>

#include "base/reflection.h"

namespace Velkor::Tamsel::Util::ReflectionExtensions {

void AssertForbiddenMethods(const ClassType& base, const Object& object, const std::vector<std::string>& names);

/// Throws InvalidOperationError when a class derived from T lists a method with one of these names in its field table.
template <class T>
void AssertForbiddenMethods(const T& object, const std::vector<std::string>& names) {
    AssertForbiddenMethods(ClassOf<T>(), object, names);
}

}  // namespace Velkor::Tamsel::Util::ReflectionExtensions
