#include "quillo/service/model/player/player_meta_data.h"

#include "base/field_table.h"
#include "quillo/service/model/mission/missao_resumo.h"
#include "quillo/service/model/player/player.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PlayerMetaData, (), PlayerRefresh);
FIELD_TABLE(PlayerMissionMetaData, (PlayerMetaData), MissaoResumo);

Ref<Domain::PlayerRefresh> PlayerMetaData::GetPlayerRefresh() const {
    // This also throws for a refresh that is present but has an empty Id.
    return PlayerRefresh->ToDomain();
}

Ref<Domain::MissionResumo> PlayerMissionMetaData::GetMissionResumo() const {
    return ToDomainOrNull(MissaoResumo);
}

}  // namespace Velkor::Quillo::Service::Model::Response
