/*
 * Turns one registration into an object by handing out a kept instance, copying a template or
 * running a recipe. Setup has to come first: it gathers the service types that this one may
 * receive and checks its needs against them. Resolve then fetches arguments through the provider,
 * whose GetService leads back to Resolve of other descriptors, so dependencies are finished before
 * the service that takes them. Components are made without arguments and get their services
 * afterwards through AutoInit. Providers share descriptors, so a singleton kept here is the same
 * one for each of them.
 */
#include "tamsel/di/service_descriptor.h"

#include "base/lists.h"
#include "tamsel/di/service_provider.h"

namespace Velkor::Tamsel::DI {
namespace {

// The result keeps the order of `params`, since Inject::Call casts arguments by position.
// Dependencies get the same placement as the service that asked for them.
Arguments ResolveAll(const TypeList& params, ServiceProvider& provider, const Placement& placement) {
    return Lists::Select(params, [&](const std::type_info* type) { return provider.GetService(*type, placement); });
}

}  // namespace

ServiceDescriptor::ServiceDescriptor(const std::type_info& serviceType, ServiceLifetime lifetime, Recipe recipe)
    : ServiceType(serviceType), Lifetime(lifetime), Recipe_(std::move(recipe)) {
    if (lifetime == ServiceLifetime::Unknown) throw InvalidOperationError("unknown lifetime");
    // The remaining checks concern components alone; a plain class may be a singleton or come from
    // a factory.
    if (!Recipe_.IsComponent) return;
    const std::string name = FullNameOf(*Recipe_.ImplementationType);
    if (Recipe_.IsFactory) throw InvalidOperationError("Componentes nao podem ser registrados com factory -> " + name);
    if (lifetime == ServiceLifetime::Singleton) {
        throw InvalidOperationError("Componente singleton precisa de uma instancia ou de um template -> " + name);
    }
}

ServiceDescriptor::ServiceDescriptor(const std::type_info& serviceType, ServiceLifetime lifetime,
                                     const Ref<Object>& instance, const AnyObject& templateContainer)
    : ServiceType(serviceType), Lifetime(lifetime) {
    const Handle<Component> component = instance.As<Component>();
    const bool isSingleton = lifetime == ServiceLifetime::Singleton;
    if (!component && !isSingleton) {
        throw InvalidOperationError(
            "Uma instancia so pode ter lifetime diferente de Singleton como template de componente");
    }
    Recipe_.IsComponent = static_cast<bool>(component);
    // A plain object, or a singleton component that is not a template asset, is itself the
    // service. What is left is copied: a scoped component from the scene becomes a template even
    // though IsTemplate is false for it.
    if (!component || (isSingleton && !component->IsTemplate())) {
        ImplementationInstance_ = instance;
        return;
    }
    ImplementationTemplate_ = Instantiate(component, templateContainer);
    // The template is kept switched off, so its own active state is saved first; MakeComponent
    // gives it back to each copy.
    EngineActive_ = ImplementationTemplate_->IsActiveSelf();
    ImplementationTemplate_->SetActive(false);
}

// Runs once per descriptor, even when an extended collection passes it on to another provider. Its
// candidates therefore stay those of the first list it was set up with.
void ServiceDescriptor::Setup(const Descriptors& all) {
    if (std::exchange(Configurado_, true)) return;
    for (const Ref<ServiceDescriptor>& other : all) {
        // A singleton would outlive a scoped service that it holds.
        if (Lifetime != ServiceLifetime::Singleton || other->Lifetime != ServiceLifetime::Scoped) {
            Candidates_.emplace(other->ServiceType);
        }
    }

    // A component's needs are known only from an object, through AutoInitParams, so this looks at
    // the template or instance with its children. One registered by type has neither, and a
    // component is made just to be asked.
    if (Recipe_.IsComponent) {
        const Handle<Component> root = ImplementationTemplate_
                                           ? ImplementationTemplate_
                                           : Handle<Component>(ImplementationInstance_.As<Component>());
        if (!root) return CheckAutoInit(*Recipe_.Make({}).Cast<Component>());
        for (const Handle<Component>& component : root->GetComponentsInChildren<Component>()) CheckAutoInit(*component);
    } else if (!CanSupply(Recipe_.Params)) {
        throw InvalidOperationError(
            Recipe_.IsFactory ? "Contrutor/Factory contem parametros que nao estao registrados no container ou que o "
                                "lifetime nao eh compativel"
                              : "Construtor nao compativel com os tipos registrados no container para a classe " +
                                    FullNameOf(*Recipe_.ImplementationType));
    }
}

// An empty list passes, so a service without parameters needs no candidates.
bool ServiceDescriptor::CanSupply(const TypeList& params) const {
    return Lists::All(params, [this](const std::type_info* type) { return Candidates_.contains(*type); });
}

void ServiceDescriptor::CheckAutoInit(const Component& component) const {
    const auto* target = dynamic_cast<const IAutoInitialized*>(&component);
    if (!target || CanSupply(target->AutoInitParams())) return;
    throw InvalidOperationError(
        "AutoInit contem parametros que nao estao registrados no container ou que o lifetime nao eh compativel");
}

Ref<Object> ServiceDescriptor::Resolve(ServiceProvider& provider, const Placement& placement) {
    // Covers both an object given at registration and a singleton made by an earlier call.
    if (ImplementationInstance_) return ImplementationInstance_;
    Ref<Object> service = Recipe_.IsComponent ? MakeComponent(provider, placement)
                                              : Recipe_.Make(ResolveAll(Recipe_.Params, provider, placement));
    // Scoped services are kept by the provider instead, and transient ones by nobody here, so the
    // next call makes a new one.
    if (Lifetime == ServiceLifetime::Singleton) ImplementationInstance_ = service;
    return service;
}

Ref<Object> ServiceDescriptor::MakeComponent(ServiceProvider& provider, const Placement& placement) const {
    if (ImplementationTemplate_) {
        // The copy is taken from the inactive template, gets the saved active state, and only then
        // receives its services.
        const Handle<Component> copy = Instantiate(ImplementationTemplate_, placement.Parent);
        copy->SetActive(EngineActive_);
        AutoInitTree(*copy, provider, placement);
        return copy.Lock();
    }
    const Ref<Component> component = Recipe_.Make({}).Cast<Component>();
    // Without a carrier in the placement, the component gets a new game object named after its
    // type. Injection comes before the move under the parent.
    const AnyObject carrier =
        placement.Carrier ? placement.Carrier : AnyObject(GameObject::Create(component->TypeName()));
    carrier->AttachComponent(component);
    AutoInitObject(*component, provider, placement);
    if (placement.Parent) component->SetParent(placement.Parent);
    return component;
}

void ServiceDescriptor::AutoInitObject(Component& component, ServiceProvider& provider,
                                       const Placement& placement) const {
    // A component that does not derive from IAutoInitialized is left as it is.
    auto* target = dynamic_cast<IAutoInitialized*>(&component);
    if (target) target->InvokeAutoInit(ResolveAll(target->AutoInitParams(), provider, placement));
}

void ServiceDescriptor::AutoInitTree(const Component& root, ServiceProvider& provider,
                                     const Placement& placement) const {
    for (const Handle<Component>& component : root.GetComponentsInChildren<Component>()) {
        AutoInitObject(*component, provider, placement);
    }
}

void ServiceDescriptor::AutoInitEngineComponentesJaInstanciados(ServiceProvider& provider) const {
    // Singletons that exist before the provider does never pass through MakeComponent, so their
    // services are injected here. Templates and plain objects are skipped.
    if (const Handle<Component> instance = ImplementationInstance_.As<Component>())
        AutoInitTree(*instance, provider, {});
}

}  // namespace Velkor::Tamsel::DI
