/*
 * Lists the fields of the stored Conversion, including the inherited Id.
 */
#include "quillo/domain/settings/conversion.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(Conversion, (), Id, Used);

}  // namespace Velkor::Quillo::Domain
