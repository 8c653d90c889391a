/*
 * Passes the engine's resize callback on to an event that others subscribe to.
 */
#include "quillo/view/widgets/view_listeners.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ViewListeners, (Component));

void ViewListeners::OnRectResized() {
    RectTransformChanged.Invoke();
}

}  // namespace Velkor::Quillo::View
