/*
 * Converts the players in the server's answers to domain objects, with different demands for
 * different uses. A refresh may lack parts but must name its player, whereas a summary or a public
 * player needs its profile, level and collectibles. A registration converts like a refresh, and
 * its token is read apart from that through GetAuthData.
 */
#include "quillo/service/model/player/player.h"

#include "base/field_table.h"
#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/service/model/collectibles/player_collectible.h"
#include "quillo/service/model/liga/player_liga.h"
#include "quillo/service/model/profile/player_stats.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PlayerProfile, (), Username, AvatarUrl, Codigo, ContentCreator);
FIELD_TABLE(PlayerLevel, (), Level, Xp, XpNextLevel);
FIELD_TABLE(PlayerFacebook, (), FacebookId);
FIELD_TABLE(PlayerBank, (), Coins, Vidas, Gems, VidasInfinitas, TempoParaProximaVida);
FIELD_TABLE(PlayerRefresh, (), Id, Profile, Level, Collectibles, Liga, Bank, Stats);
FIELD_TABLE(PlayerRegister, (PlayerRefresh), Token);
FIELD_TABLE(PlayerSocialConnect, (), FirstConnected, Conflict);
FIELD_TABLE(PlayerResumo, (), Id, Profile, Level, Collectibles, Facebook);
FIELD_TABLE(PlayerPublico, (PlayerResumo), Liga, Stats);
FIELD_TABLE(PlayerResumoList, (), Players);

Ref<Domain::PlayerProfile> PlayerProfile::ToDomain() const {
    // The three texts are optional in the model, so each passes through Required under its own
    // name. ContentCreator needs no such check, as it starts out false.
    return New<Domain::PlayerProfile>(Required(Username, "username"), Required(AvatarUrl, "avatarUrl"),
                                      Required(Codigo, "codigo"), ContentCreator);
}

Ref<Domain::PlayerLevel> PlayerLevel::ToDomain() const {
    return New<Domain::PlayerLevel>(Level, Xp, XpNextLevel);
}

Ref<Domain::PlayerFacebook> PlayerFacebook::ToDomain() const {
    return New<Domain::PlayerFacebook>(FacebookId);
}

Ref<Domain::PlayerBank> PlayerBank::ToDomain() const {
    // Coins, Vidas and Gems are all int and go by position: 500, 3 and 20 must be passed in that
    // order, as a swap would still compile.
    return New<Domain::PlayerBank>(Coins, Vidas, Gems, VidasInfinitas, TempoParaProximaVida);
}

Ref<Domain::PlayerRefresh> PlayerRefresh::ToDomain() const {
    // A refresh updates the player that it names, and no player has the empty id.
    if (Id.IsEmpty()) throw ArgumentNullError("The refresh names no player");
    return New<Domain::PlayerRefresh>(Id, ToDomainOrNull(Profile), ToDomainOrNull(Level), ToDomainOrNull(Collectibles),
                                      ToDomainOrNull(Liga), ToDomainOrNull(Bank), ToDomainOrNull(Stats));
}

Ref<Domain::AuthData> PlayerRegister::GetAuthData() const {
    return New<Domain::AuthData>(Token);
}

Ref<Domain::PlayerSocialConnect> PlayerSocialConnect::ToDomain() const {
    return New<Domain::PlayerSocialConnect>(FirstConnected, Conflict ? Conflict->Token : Guid(),
                                            ToDomainOrNull(Conflict));
}

Ref<Domain::PlayerResumo> PlayerResumo::ToDomain() const {
    return New<Domain::PlayerResumo>(Id, Profile->ToDomain(), Level->ToDomain(), Collectibles->ToDomain(),
                                     ToDomainOrNull(Facebook));
}

Ref<Domain::PlayerPublico> PlayerPublico::ToDomain() const {
    // Unlike in PlayerResumo, the collectibles come last, after the league and the statistics. All
    // five parts are dereferenced, so each must be present.
    return New<Domain::PlayerPublico>(Id, Profile->ToDomain(), Level->ToDomain(), Liga->ToDomain(), Stats->ToDomain(),
                                      Collectibles->ToDomain());
}

std::vector<Ref<Domain::PlayerResumo>> PlayerResumoList::ToDomain() const {
    return ToDomainList(Players);
}

}  // namespace Velkor::Quillo::Service::Model::Response
