#pragma once

#include <type_traits>
#include <typeinfo>

#include "base/ref.h"

namespace Velkor::Tamsel::Core {

/// What the application's service registry holds.
class IService : public virtual Object {};

/// A service or manager whose methods may be boot steps.
class IBootable : public virtual Object {};

/// The wrapper of a platform plug-in, which services reach through `GetPluginManager`.
class IPluginManager : public virtual Object {};

/// The service registry, as those see it who only look services up.
class IServiceProvider : public virtual Object {
public:
    /// Throws while registration is still open, and for a service that is not registered.
    template <class T>
    Ref<T> GetService() const {
        return ResolveService(typeid(T), std::is_abstract_v<T>).template Cast<T>();
    }

    virtual Ref<IService> ResolveService(const std::type_info& type, bool isInterface) const = 0;
};

}  // namespace Velkor::Tamsel::Core
