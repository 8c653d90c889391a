#pragma once

#include "base/ref.h"

namespace Velkor::Tamsel::TabSystem {

/// What the owner of a tab bar hands to each of its items.
class ITabBarItemContext : public virtual Object {};

/// What the owner of a tab bar hands to each page.
class ITabPageContext : public virtual Object {};

/// An item or a page whose context is a T. Field tables name `Base` as their base:
///
///     class ShopTab : public WithContext<ShopTabContext, BaseTabPageController> { ... };
///     FIELD_TABLE(ShopTab, (BaseTabPageController), ...);
template <class T, class Base>
class WithContext : public Base {
public:
    /// Null when there is none; throws InvalidCastError for a context of another type.
    Ref<T> Context() const { return Base::Context().template Cast<T>(); }
};

}  // namespace Velkor::Tamsel::TabSystem
