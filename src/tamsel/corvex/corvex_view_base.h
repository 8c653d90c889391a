#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Velkor::Tamsel::Corvex {

/// Something with a name and an id of its own. Nothing checks that ids differ.
class IUniqueItem {
    REFLECTED(IUniqueItem);

public:
    std::string ItemName;
    std::string Id;
};

/// The base of the animation and effect components.
class CorvexViewBase : public Component {
    REFLECTED(CorvexViewBase);

public:
    // Captions for authoring tools.
    std::string InspectorTitle;
    std::string InspectorSubTitle;

protected:
    CorvexViewBase() = default;
};

/// A component that is a unique item.
class CorvexUItemViewBase : public CorvexViewBase, public IUniqueItem {
    REFLECTED(CorvexUItemViewBase);
};

/// A data asset that is a unique item.
class CorvexSoBase : public virtual Object, public IUniqueItem {
    REFLECTED(CorvexSoBase);
};

}  // namespace Velkor::Tamsel::Corvex
