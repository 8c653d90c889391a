#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/reflected.h"
#include "engine/scene/component.h"

namespace Velkor {

/// A method that a component lists in its field table.
struct MethodBinding {
    REFLECTED(MethodBinding);

    Handle<Component> Target;
    std::string MethodName;
};

/// An event that assets can bind as well as code: `OnComplete: "@Coins.StartUfos"`, or a list of such.
/// Clones keep the bindings. Add, Remove and Clear concern the listeners of code only.
class DataEvent : public Event<> {
    REFLECTED(DataEvent);

public:
    std::vector<MethodBinding> Bindings;

    bool IsEmpty() const { return Bindings.empty() && Event::IsEmpty(); }
    /// The bindings first, then the listeners.
    void Invoke() const;
};

}  // namespace Velkor
