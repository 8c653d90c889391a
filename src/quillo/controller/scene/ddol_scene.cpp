/*
 * Registers DdolScene with BaseScene as its base, listing no fields.
 */
#include "quillo/controller/scene/ddol_scene.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(DdolScene, (Tamsel::Engine::BaseScene));

}  // namespace Velkor::Quillo::Controller
