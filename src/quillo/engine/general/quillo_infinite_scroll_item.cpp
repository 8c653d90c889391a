/*
 * Names CardStateChanged as the field that the card's table lists.
 */
#include "quillo/engine/general/quillo_infinite_scroll_item.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Engine {

FIELD_TABLE(QuilloInfiniteScrollItem, (Component), CardStateChanged);

}  // namespace Velkor::Quillo::Engine
