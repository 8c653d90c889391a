#pragma once

#include "tamsel/core/type_map.h"
#include "tamsel/di/service_collection.h"

namespace Velkor::Tamsel::DI {

/// The dependency-injection container of the scene layer. Each provider is one scope: scoped services are its own,
/// while singletons are shared by all providers that stem from the same registration.
class ServiceProvider {
public:
    /// Throws InvalidOperationError when a service needs something that it cannot be given.
    explicit ServiceProvider(const ServiceCollection& collection);
    /// A scope over descriptors that are set up already.
    explicit ServiceProvider(Descriptors descriptors) : Descriptors_(std::move(descriptors)) {}

    /// Throws KeyNotFoundError for a type that is not registered.
    Ref<Object> GetService(const std::type_info& type, const Placement& placement = {});
    template <class T>
    Ref<T> GetService(const Placement& placement = {}) {
        return GetService(typeid(T), placement).template Cast<T>();
    }

    /// Injects into a component whose class is registered, and leaves others alone.
    void AutoInit(Component& component, const Placement& placement = {});

    Ref<ServiceProvider> CreateScope() const { return New<ServiceProvider>(Descriptors_); }
    /// A collection with these registrations, open for more.
    ServiceCollection Extend(const AnyObject& templateContainer) const;

private:
    Ref<ServiceDescriptor> Find(const std::type_info& type) const;

    Descriptors Descriptors_;
    Core::TypeMap Scopeds_;
};

using IServiceProvider = ServiceProvider;

}  // namespace Velkor::Tamsel::DI
