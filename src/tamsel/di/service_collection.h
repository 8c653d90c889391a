#pragma once

#include <concepts>

#include "tamsel/di/service_descriptor.h"

namespace Velkor::Tamsel::DI {

/// The registrations from which a ServiceProvider is built. A service type can be registered once.
class ServiceCollection {
public:
    /// `templateContainer` holds the copies of components that are registered as templates.
    explicit ServiceCollection(AnyObject templateContainer, Descriptors inherited = {});

    /// Built through the constructor that Implementation names in its `Dependencies`, or else its default one.
    template <class Service, std::derived_from<Service> Implementation = Service>
    void Add(ServiceLifetime lifetime) {
        const auto construct = [](auto... services) { return New<Implementation>(services...); };
        if constexpr (requires { typename Implementation::Dependencies; }) {
            AddRecipe<Service, Implementation, typename Implementation::Dependencies>(lifetime, construct, false);
        } else {
            AddRecipe<Service, Implementation, Inject<>>(lifetime, construct, false);
        }
    }

    /// `AddFactory<IShop, IClock>(lifetime, [](Ref<IClock> clock) { return New<Shop>(clock); })`
    template <class Service, class... Params, class F>
    void AddFactory(ServiceLifetime lifetime, F factory) {
        using Result = std::remove_pointer_t<decltype(factory(Ref<Params>()...).Get())>;
        static_assert(std::derived_from<Result, Service>);
        AddRecipe<Service, Result, Inject<Params...>>(lifetime, std::move(factory), true);
    }

    /// Under the instance's actual class.
    void AddInstance(const Ref<Object>& instance, ServiceLifetime lifetime);

    const Descriptors& ServiceDescriptors() const { return ServiceDescriptors_; }

private:
    template <class Service, class Implementation, class Injection, class F>
    void AddRecipe(ServiceLifetime lifetime, F make, bool isFactory) {
        ServiceDescriptor::Recipe recipe{
            &typeid(Implementation), std::is_base_of_v<Component, Implementation>, isFactory, Injection::Types(),
            [make](const Arguments& arguments) -> Ref<Object> { return Injection::Call(make, arguments); }};
        Add(New<ServiceDescriptor>(typeid(Service), lifetime, std::move(recipe)));
    }
    void Add(Ref<ServiceDescriptor> descriptor);

    AnyObject TemplateContainer_;
    Descriptors ServiceDescriptors_;
};

using IServiceCollection = ServiceCollection;

}  // namespace Velkor::Tamsel::DI
