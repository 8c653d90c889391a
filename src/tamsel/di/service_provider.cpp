/*
 * Looks services up by exact type and remembers the scoped ones, leaving their making to the
 * descriptors. Building from a collection checks and injects first, while a scope made from ready
 * descriptors skips both and starts with no scoped services.
 */
#include "tamsel/di/service_provider.h"

#include "base/lists.h"

namespace Velkor::Tamsel::DI {

ServiceProvider::ServiceProvider(const ServiceCollection& collection) : Descriptors_(collection.ServiceDescriptors()) {
    // Two passes, because injecting into one instance can resolve any other descriptor, and each
    // must have passed its check by then.
    for (const auto& descriptor : Descriptors_) descriptor->Setup(Descriptors_);
    for (const auto& descriptor : Descriptors_) descriptor->AutoInitEngineComponentesJaInstanciados(*this);
}

Ref<Object> ServiceProvider::GetService(const std::type_info& type, const Placement& placement) {
    const Ref<ServiceDescriptor> descriptor = Find(type);
    if (!descriptor) throw KeyNotFoundError(FullNameOf(type) + " is not registered.");
    // Only scoped services are ever added to this map, so singletons and transient ones go on to
    // Resolve.
    if (Ref<Object> scoped = Scopeds_.Find(type)) return scoped;

    Ref<Object> service = descriptor->Resolve(*this, placement);
    if (descriptor->Lifetime == ServiceLifetime::Scoped) Scopeds_.Add(type, service);
    return service;
}

void ServiceProvider::AutoInit(Component& component, const Placement& placement) {
    // Goes by the component's runtime class, so one registered only under an interface is not
    // found.
    if (const auto descriptor = Find(typeid(component))) descriptor->AutoInitObject(component, *this, placement);
}

ServiceCollection ServiceProvider::Extend(const AnyObject& templateContainer) const {
    // The descriptors are shared, not cloned, so singletons already made carry over.
    return ServiceCollection(templateContainer, Descriptors_);
}

Ref<ServiceDescriptor> ServiceProvider::Find(const std::type_info& type) const {
    return Lists::FirstOrDefault(Descriptors_, [&](const auto& descriptor) { return descriptor->ServiceType == type; });
}

}  // namespace Velkor::Tamsel::DI
