/*
 * Compares an object's actual class with a base class, and throws at the first listed name that
 * only the actual class has a method for.
 */
#include "tamsel/util/reflection_extensions.h"

#include <fmt/format.h>

namespace Velkor::Tamsel::Util::ReflectionExtensions {

void AssertForbiddenMethods(const ClassType& base, const Object& object, const std::vector<std::string>& names) {
    const ClassType* actual = FindClass(typeid(object));
    for (const std::string& name : names) {
        // An object whose class is not found passes unchecked.
        if (!actual || !actual->FindMethod(name) || base.FindMethod(name)) continue;
        throw InvalidOperationError(
            fmt::format("A classe '{}' não pode ter um método com o nome '{}'", actual->Name, name));
    }
}

}  // namespace Velkor::Tamsel::Util::ReflectionExtensions
