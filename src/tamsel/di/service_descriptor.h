#pragma once

#include <set>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace Velkor::Tamsel::DI {

class ServiceDescriptor;
class ServiceProvider;

NAMED_ENUM(ServiceLifetime, Unknown = 0, Singleton = 1, Scoped = 2, Transient = 3);

using TypeList = std::vector<const std::type_info*>;
using Arguments = std::vector<Ref<Object>>;
using Descriptors = std::vector<Ref<ServiceDescriptor>>;

/// Where a component that has to be made goes. Both may be null.
struct Placement {
    AnyObject Carrier;  ///< Gets a component that is registered by type.
    AnyObject Parent;
};

/// A class names its constructor's parameters, each a Ref, with `using Dependencies = Inject<IClock, IStore>;`.
template <class... Services>
struct Inject {
    static TypeList Types() { return {&typeid(Services)...}; }

    template <class F>
    static decltype(auto) Call(const F& function, const Arguments& arguments) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> decltype(auto) {
            return function(arguments[Index].template Cast<Services>()...);
        }(std::index_sequence_for<Services...>());
    }
};

/// What the container sees of an AutoInitialized component.
class IAutoInitialized : public virtual Object {
    friend class ServiceDescriptor;

    virtual TypeList AutoInitParams() const = 0;
    virtual void InvokeAutoInit(const Arguments& arguments) = 0;
};

/// A component that receives these services from the container.
template <class... Services>
class AutoInitialized : public IAutoInitialized {
    virtual void AutoInit(Ref<Services>... services) = 0;

    TypeList AutoInitParams() const final { return Inject<Services...>::Types(); }
    void InvokeAutoInit(const Arguments& arguments) final {
        Inject<Services...>::Call([this](Ref<Services>... services) { AutoInit(services...); }, arguments);
    }
};

/// One registration. Faults throw InvalidOperationError.
class ServiceDescriptor {
public:
    /// How to build the service.
    struct Recipe {
        const std::type_info* ImplementationType = nullptr;
        bool IsComponent = false;
        bool IsFactory = false;
        TypeList Params;
        Callback<Ref<Object>(const Arguments&)> Make;
    };

    ServiceDescriptor(const std::type_info& serviceType, ServiceLifetime lifetime, Recipe recipe);
    /// For a given object. A component that is an asset, or not a singleton, serves as a template.
    ServiceDescriptor(const std::type_info& serviceType, ServiceLifetime lifetime, const Ref<Object>& instance,
                      const AnyObject& templateContainer);

    /// Checks, once, that all which the service needs is registered with a fitting lifetime.
    void Setup(const Descriptors& all);
    Ref<Object> Resolve(ServiceProvider& provider, const Placement& placement);
    void AutoInitObject(Component& component, ServiceProvider& provider, const Placement& placement) const;
    void AutoInitEngineComponentesJaInstanciados(ServiceProvider& provider) const;

    const std::type_info& ServiceType;
    const ServiceLifetime Lifetime;

private:
    bool CanSupply(const TypeList& params) const;
    void CheckAutoInit(const Component& component) const;
    void AutoInitTree(const Component& root, ServiceProvider& provider, const Placement& placement) const;
    Ref<Object> MakeComponent(ServiceProvider& provider, const Placement& placement) const;

    Recipe Recipe_;
    Ref<Object> ImplementationInstance_;
    Handle<Component> ImplementationTemplate_;
    bool EngineActive_ = false;
    std::set<std::type_index> Candidates_;
    bool Configurado_ = false;
};

using IServiceDescriptor = ServiceDescriptor;

}  // namespace Velkor::Tamsel::DI
