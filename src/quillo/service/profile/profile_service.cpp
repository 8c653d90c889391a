/*
 * Fetches and edits profiles and reports players through server calls, turning each answer into
 * domain objects before acting on it. A request for the local player takes its own route, whose
 * result is kept in PlayerProfile_, while another player's profile is only handed back to the
 * caller. An edit replaces the kept profile as well and applies the player refresh that arrives in
 * the same answer.
 */
#include "quillo/service/profile/profile_service.h"
#include "quillo/service/player/player_answer.h"

#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_identificavel.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/domain/profile/report_reason.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/model/profile/profile.h"
#include "quillo/service/model/profile/profile_requests.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

Task<ServiceResponse<Ref<Profile>>> ProfileService::GetProfile(Ref<PlayerIdentificavel> player) {
    // The player's own profile has a separate endpoint, and going through GetOwnProfile also
    // renews the kept copy.
    if (LocalPlayer()->IsSelf(player)) co_return co_await GetOwnProfile();
    const auto answer = co_await ApiCaller->Call<Response::ProfileOponente>(EndPoints::Profile_Other,
                                                                            HttpData().AddField("player", player->Id));
    co_return answer.ToDomain();
}

Task<ServiceResponse<Ref<Profile>>> ProfileService::Update(Ref<AvatarIdentificavel> avatar, std::string username) {
    const auto answer = co_await Post<Response::ProfileUpdate>(EndPoints::Profile_Update,
                                                               Request::ProfileRequest(username, avatar->Id));
    const auto profile = answer.ToDomain();
    // Both parts of the answer are converted before either is used, so a good profile with a bad
    // refresh changes neither PlayerProfile_ nor the player.
    const auto refresh =
        ConvertForPlayer(LocalPlayer(), answer, [](const auto& record) { return record.GetPlayerRefresh(); });
    if (!profile.Ok) co_return profile;
    if (!refresh.Ok) co_return refresh;

    // The tracker compares the new name with the player's, so it comes before the refresh.
    Tracker()->profile_edited(username, avatar);
    PlayerProfile_ = profile.Data;
    ApplyRefresh(refresh.Data);
    co_return {PlayerProfile_, answer};
}

Task<ServiceResponse<Ref<PlayerFollow>>> ProfileService::ReportPlayer(Ref<PlayerResumo> player, ReportReason reason,
                                                                      Ref<Partida> partida) {
    // The match is optional: without one, both ids are default Guids. A match that has no round
    // result yet sends its own id with a default round id.
    const Guid partidaId = partida ? partida->Id : Guid();
    const Guid rodadaId = partida && partida->RodadaResultado ? partida->RodadaResultado->Id : Guid();
    const auto answer = co_await Post<Response::PlayerFollow>(
        EndPoints::Player_Report, Request::ReportRequest(reason, player->Id, partidaId, rodadaId));
    const auto follow = answer.ToDomain();
    if (!follow.Ok) co_return follow;
    // Only a ProfileOponente carries the follow state to update. For another kind of PlayerResumo
    // the cast gives null, and the new state goes to the caller alone.
    if (const auto profile = player.As<ProfileOponente>()) profile->UpdateFollow(follow.Data);
    co_return follow;
}

Task<ServiceResponse<Ref<Profile>>> ProfileService::GetOwnProfile() {
    const auto answer = co_await ApiCaller->Call<Response::Profile>(EndPoints::Profile_Me);
    const auto profile = answer.ToDomain();
    // A failed call leaves the last loaded profile in place.
    if (profile.Ok) PlayerProfile_ = profile.Data;
    co_return profile;
}

}  // namespace Velkor::Quillo::Service
