#pragma once

#include <type_traits>
#include <typeinfo>

#include "base/ref.h"

/// What the phone provides, each thing under its interface. A program's main file or a test fills this registry, and
/// what is in it outlasts a reset of the application. Any thread.
namespace Velkor::Platform {

Ref<Object> FindByType(const std::type_info& interface);
Ref<Object> GetByType(const std::type_info& interface);
void SetByType(const std::type_info& interface, Ref<Object> implementation);

/// `Platform::Set<IDevice>(New<DesktopDevice>(...))` puts it in the place of any earlier one; null removes that.
template <class Interface>
void Set(const std::type_identity_t<Ref<Interface>>& implementation) {
    SetByType(typeid(Interface), implementation);
}

/// Throws InvalidOperationError when there is none.
template <class Interface>
Ref<Interface> Get() {
    return GetByType(typeid(Interface)).template Cast<Interface>();
}

/// Null when there is none.
template <class Interface>
Ref<Interface> Find() {
    return FindByType(typeid(Interface)).template Cast<Interface>();
}

/// Lets go of everything.
void Clear();

}  // namespace Velkor::Platform
