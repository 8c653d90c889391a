/*
 * Lists the fields of the stored KeyboardConfig, including the inherited Id.
 */
#include "quillo/domain/settings/keyboard_config.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(KeyboardConfig, (), Id, KeyboardScreenHeight);

}  // namespace Velkor::Quillo::Domain
