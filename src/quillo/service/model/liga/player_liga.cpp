#include "quillo/service/model/liga/player_liga.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PlayerLigaResumo, (), Tier);
FIELD_TABLE(PlayerLiga, (PlayerLigaResumo), Id, TempoRestante);

Ref<Domain::PlayerLigaResumo> PlayerLigaResumo::ToDomain() const {
    return New<Domain::PlayerLigaResumo>(Tier);
}

Ref<Domain::PlayerLiga> PlayerLiga::ToDomain() const {
    return New<Domain::PlayerLiga>(Id, Tier, TempoRestante);
}

}  // namespace Velkor::Quillo::Service::Model::Response
