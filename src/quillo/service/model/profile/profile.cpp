#include "quillo/service/model/profile/profile.h"

#include "base/field_table.h"
#include "quillo/service/model/collectibles/player_collectible.h"
#include "quillo/service/model/liga/player_liga.h"
#include "quillo/service/model/marathon/marathon_stats.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(CountryFlag, (), Code, FlagUrl);
FIELD_TABLE(PlayerFollow, (), Status);
FIELD_TABLE(Profile, (PlayerResumo), Liga, Stats, StatsMarathon, StatsPalavraSecreta, StatsConsensus, StatsZen,
            StatsArcade, CountryFlag);
FIELD_TABLE(ProfileOponente, (Profile), Versus, Follow);
FIELD_TABLE(ProfileUpdate, (PlayerMetaData), Profile);

Ref<Domain::CountryFlag> CountryFlag::ToDomain() const {
    return New<Domain::CountryFlag>(Code, FlagUrl);
}

Ref<Domain::PlayerFollow> PlayerFollow::ToDomain() const {
    return New<Domain::PlayerFollow>(Status);
}

Ref<Domain::Profile> Profile::ToDomain() const {
    // Inside this struct the bare name Profile means the struct itself, so the qualifier is what
    // reaches the field inherited from PlayerResumo.
    return New<Domain::Profile>(Id, PlayerResumo::Profile->ToDomain(), Level->ToDomain(), Liga->ToDomain(),
                                Collectibles->ToDomain(), Stats->ToDomain(), StatsMarathon->ToDomain(),
                                StatsPalavraSecreta->ToDomain(), StatsConsensus->ToDomain(), StatsZen->ToDomain(),
                                StatsArcade->ToDomain(), CountryFlag->ToDomain());
}

Ref<Domain::ProfileOponente> ProfileOponente::ToDomain() const {
    return New<Domain::ProfileOponente>(*Profile::ToDomain(), Versus->ToDomain(), Follow->ToDomain());
}

Ref<Domain::Profile> ProfileUpdate::ToDomain() const {
    return Profile->ToDomain();
}

}  // namespace Velkor::Quillo::Service::Model::Response
