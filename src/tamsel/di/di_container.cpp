/*
 * Lists the fields of the container component and its elements for reflection.
 */
#include "tamsel/di/di_container.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::DI {

FIELD_TABLE(DIElement, (), Behaviour, Lifetime);
FIELD_TABLE(DIContainer, (Component), Elements);

}  // namespace Velkor::Tamsel::DI
