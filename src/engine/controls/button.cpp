/*
 * Passes a pointer click on to OnClick while the button is active, enabled and interactable.
 */
#include "engine/controls/button.h"

#include "base/field_table.h"

namespace Velkor {

FIELD_TABLE(Button, (Selectable), OnClick);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

}  // namespace Velkor
