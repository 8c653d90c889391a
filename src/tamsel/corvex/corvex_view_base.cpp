#include "tamsel/corvex/corvex_view_base.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex {

FIELD_TABLE(IUniqueItem, (), ItemName, Id);
FIELD_TABLE(CorvexViewBase, (Component), InspectorTitle, InspectorSubTitle);
FIELD_TABLE(CorvexUItemViewBase, (CorvexViewBase, IUniqueItem));
FIELD_TABLE(CorvexSoBase, (IUniqueItem));

}  // namespace Velkor::Tamsel::Corvex
