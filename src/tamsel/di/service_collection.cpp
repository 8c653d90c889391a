/*
 * Gathers registrations into a list of descriptors, starting from any inherited ones, and refuses
 * a second descriptor for the same service type.
 */
#include "tamsel/di/service_collection.h"

namespace Velkor::Tamsel::DI {

ServiceCollection::ServiceCollection(AnyObject templateContainer, Descriptors inherited)
    : TemplateContainer_(std::move(templateContainer)), ServiceDescriptors_(std::move(inherited)) {}

void ServiceCollection::AddInstance(const Ref<Object>& instance, ServiceLifetime lifetime) {
    // Through the reference, typeid gives the object's runtime class rather than Object.
    const Object& object = *instance;
    Add(New<ServiceDescriptor>(typeid(object), lifetime, instance, TemplateContainer_));
}

void ServiceCollection::Add(Ref<ServiceDescriptor> descriptor) {
    // Inherited descriptors count too, and the throw comes before the list changes.
    for (const Ref<ServiceDescriptor>& registered : ServiceDescriptors_) {
        if (registered->ServiceType != descriptor->ServiceType) continue;
        throw InvalidOperationError(FullNameOf(descriptor->ServiceType) + " ja registrado no container");
    }
    ServiceDescriptors_.push_back(std::move(descriptor));
}

}  // namespace Velkor::Tamsel::DI
