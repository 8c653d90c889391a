#pragma once

#include <typeinfo>

#include "base/ref.h"

namespace Velkor::Tamsel::Core {

/// What the application's manager registry holds.
class IManager : public virtual Object {};

/// The manager registry, as those see it who only look managers up.
class IManagerProvider : public virtual Object {
public:
    /// Throws KeyNotFoundError for a manager that is not registered.
    template <class T>
    Ref<T> GetManager() const {
        return ResolveManager(typeid(T)).template Cast<T>();
    }

    virtual Ref<IManager> ResolveManager(const std::type_info& type) const = 0;
};

}  // namespace Velkor::Tamsel::Core
