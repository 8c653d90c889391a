/*
 * Declares the field table of the stored counter: Id and its own three fields.
 */
#include "quillo/domain/rate_app/rate_app_counter.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(RateAppCounter, (), Id, RoundsWon, RateAppMostrado, DeveMostrar);

}  // namespace Velkor::Quillo::Domain
