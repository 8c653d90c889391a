#pragma once

#include <vector>

#include "tamsel/di/service_descriptor.h"

namespace Velkor::Tamsel::DI {

struct DIElement {
    REFLECTED(DIElement);

    Handle<Component> Behaviour;
    ServiceLifetime Lifetime = ServiceLifetime::Unknown;
};

/// The components that a scene adds to its container.
class DIContainer : public Component {
    REFLECTED(DIContainer);

public:
    std::vector<DIElement> Elements;
};

}  // namespace Velkor::Tamsel::DI
