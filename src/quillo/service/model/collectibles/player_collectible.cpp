/*
 * Passes on the three equipped items, which are all strings, so their order must match the domain
 * constructor.
 */
#include "quillo/service/model/collectibles/player_collectible.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PlayerCollectible, (), Theme, Timer, Frame);

Ref<Domain::PlayerCollectible> PlayerCollectible::ToDomain() const {
    return New<Domain::PlayerCollectible>(Theme, Timer, Frame);
}

}  // namespace Velkor::Quillo::Service::Model::Response
