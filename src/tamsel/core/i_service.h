#pragma once

#include <string_view>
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

/// Whether a name is one that interfaces have: an I before a capital, as in `IAccountService`.
bool HasInterfaceName(std::string_view shortName);

/// What services are registered under: an abstract class named as interfaces are. The abstract bases that services
/// share, such as `BaseService`, are not interfaces, nor is any class that can be made.
template <class T>
bool IsInterface() {
    return std::is_abstract_v<T> && HasInterfaceName(ShortNameOf(typeid(T)));
}

/// The service registry, as those see it who only look services up.
class IServiceProvider : public virtual Object {
public:
    /// Throws while registration is still open, and for a service that is not registered.
    template <class T>
    Ref<T> GetService() const {
        return ResolveService(typeid(T), IsInterface<T>()).template Cast<T>();
    }

    virtual Ref<IService> ResolveService(const std::type_info& type, bool isInterface) const = 0;
};

}  // namespace Velkor::Tamsel::Core
