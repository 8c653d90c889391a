#pragma once

#include "engine/controls/selectable.h"
#include "engine/scene/data_event.h"

namespace Velkor {

/// A control that is clicked.
class Button : public Selectable, public IPointerClickHandler {
    REFLECTED(Button);

public:
    DataEvent OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Velkor
