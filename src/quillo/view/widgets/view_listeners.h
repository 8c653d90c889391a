#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace Velkor::Quillo::View {

/// Lets others hear when this object's rectangle changes size.
class ViewListeners : public Component {
    REFLECTED(ViewListeners);

public:
    Event<> RectTransformChanged;

protected:
    void OnRectResized() override;
};

}  // namespace Velkor::Quillo::View
