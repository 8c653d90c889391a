/*
 * Keeps at most one implementation per interface type in a map guarded by a mutex. Lookups return
 * a Ref of their own, so a caller's object outlives its replacement.
 */
#include "platform/platform.h"

#include <map>
#include <mutex>
#include <typeindex>

namespace Velkor::Platform {
namespace {

using Implementations = std::map<std::type_index, Ref<Object>>;

// What is replaced is released outside the lock, since its destructor may use the registry.
std::mutex registryMutex;

Implementations& Registry() {
    static Implementations implementations;
    return implementations;
}

}  // namespace

Ref<Object> FindByType(const std::type_info& interface) {
    const std::scoped_lock lock(registryMutex);
    const auto found = Registry().find(interface);
    return found == Registry().end() ? nullptr : found->second;
}

Ref<Object> GetByType(const std::type_info& interface) {
    if (Ref<Object> implementation = FindByType(interface)) return implementation;
    throw InvalidOperationError("The platform provides no " + ShortNameOf(interface) + ".");
}

void SetByType(const std::type_info& interface, Ref<Object> implementation) {
    const std::scoped_lock lock(registryMutex);
    // The swap leaves the old object in the parameter, which dies after the lock. A null argument
    // stays as a null entry, which FindByType returns as null.
    std::swap(Registry()[interface], implementation);
}

void Clear() {
    // Declared before the lock, so it is destroyed after the mutex is free.
    Implementations released;
    const std::scoped_lock lock(registryMutex);
    released.swap(Registry());
}

}  // namespace Velkor::Platform
