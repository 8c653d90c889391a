/*
 * Serves the prize tables, the rankings and the result of an ended league period. The tables are
 * fetched once and then answered from TierInfos_, while rankings are asked for on each call.
 * GetLeagueResult changes the player: it converts the whole answer first, then applies the
 * refresh, keeps the result until it has been shown, and reports it to analytics.
 * ShouldGetLeagueResult tells a caller when that request is due.
 */
#include "quillo/service/liga/ranking_service.h"

#include "base/lists.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/liga/liga_ranking.h"
#include "quillo/domain/liga/liga_resultado.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/liga/tier_info.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/social/i_display_player.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/model/liga/liga_prizes.h"
#include "quillo/service/model/liga/liga_ranking.h"
#include "quillo/service/player/player_answer.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

// Written out by hand, so a tier added to the enum is not offered until it is also put here, in
// its place by rank.
std::vector<TierLiga> RankingService::TierLigas() const {
    using enum TierLiga;
    return {Bronze, Silver, Gold, Platinum, Diamond, Master};
}

Task<ServiceResponse<std::vector<Ref<TierInfo>>>> RankingService::GetTierInfosList() {
    if (TierInfos_) co_return {TierInfos_->Values(), Success(EndPoints::Liga_Tiers)};

    const auto answer = co_await ApiCaller->Call<Response::TierList>(EndPoints::Liga_Tiers);
    const auto tables = answer.ToDomain();
    if (!tables.Ok) co_return tables;
    // Filled only after a good answer. A failure leaves the optional empty and the next call asks
    // again, whereas a good answer without tables counts as loaded. If a tier comes twice, the
    // last table wins.
    TierInfos_.emplace();
    for (const auto& table : tables.Data) (*TierInfos_)[table->Tier] = table;
    co_return {TierInfos_->Values(), answer};
}

Task<ServiceResponse<Ref<TierInfo>>> RankingService::GetTierInfo(TierLiga tier) {
    const auto tables = co_await GetTierInfosList();
    if (!tables.Ok) co_return tables;
    // An Ok list means that TierInfos_ has a value, so it can be dereferenced; the tier itself may
    // still be absent.
    if (!TierInfos_->Contains(tier)) co_return Failure(EndPoints::Liga_Tiers);
    co_return {TierInfos_->At(tier), tables};
}

bool RankingService::ShouldGetLeagueResult() const {
    const auto liga = LocalPlayer()->Liga;
    // With the feature unlocked, an unranked player gets true, and a ranked one only after the
    // league has ended. HasLeagueEnded is not asked for an unranked player.
    return GetService<IFeatureService>()->IsFeatureUnlocked(FeatureType::Ranking) &&
           (!liga->IsRanked() || liga->HasLeagueEnded());
}

Task<ServiceResponse<Ref<LigaResultado>>> RankingService::GetLeagueResult() {
    const auto answer = co_await ApiCaller->Call<Response::LigaResultado>(EndPoints::Liga_Resultado);
    if (!answer.Ok) co_return answer;

    const auto player = LocalPlayer();
    // Must be worked out before ApplyRefresh, which can give the player a league. The level limit
    // is inclusive: with a MinLevel of 5, an unranked player at level 5 enters a first league and
    // one at level 4 does not.
    const bool isFirstLeague =
        !player->Liga->IsRanked() && player->Level->CurrentLevel >= Configuration()->Liga->MinLevel;
    const auto refresh = ConvertForPlayer(player, answer, [](const auto& record) { return record.GetPlayerRefresh(); });
    if (!refresh.Ok) co_return refresh;
    // The result is made with the tier that the refresh leaves the player in, but before it is applied: a result
    // that cannot be taken leaves the player as they were, so that it is asked for again.
    const TierLiga tierAfter = refresh.Data->UpdatedLiga() ? refresh.Data->Liga->Tier : player->Liga->Tier;
    const auto resultado = answer.ToDomain(isFirstLeague, tierAfter);
    if (!resultado.Ok) co_return resultado;
    ApplyRefresh(refresh.Data);
    LigaResultadoToBeSeen_ = resultado.Data;
    TrackResult(LigaResultadoToBeSeen_);
    co_return {LigaResultadoToBeSeen_, answer};
}

Task<ServiceResponse<Ref<LigaRanking>>> RankingService::GetLeague() {
    const auto player = LocalPlayer();
    const auto answer = co_await ApiCaller->Call<Response::LigaRanking>(
        EndPoints::Liga_Ranking, HttpData().AddField("leagueRequest", player->Liga->Id));
    const auto ranking = answer.ToDomain();
    if (!ranking.Ok) co_return ranking;

    const auto& players = ranking.Data->Players;
    const auto own = Lists::FirstOrDefault(players, [&](const auto& row) { return player->IsSelf(row); });
    // Without an own row in the answer, the rank keeps its earlier value.
    if (own) player->Liga->Rank = own->Posicao;
    co_return ranking;
}

Task<ServiceResponse<Ref<LigaRankingAmigos>>> RankingService::GetRankingFriends(
    std::vector<Ref<IDisplayPlayer>> players) {
    const auto ids = Lists::Select(players, [](const auto& player) { return player->QuilloId(); });
    // The field is called facebookFriends, but what it carries are the QuilloId values.
    const auto answer = co_await ApiCaller->Call<Response::LigaRankingAmigos>(
        EndPoints::Liga_Ranking_Amigos, HttpData().AddField("facebookFriends", ids));
    co_return answer.ToDomain();
}

void RankingService::TrackResult(const Ref<LigaResultado>& resultado) const {
    // A first league has no earlier ranking to finish, so only the start is reported.
    if (!resultado->PrimeiraVezNaLiga) Tracker()->ranking_finished(resultado);
    Tracker()->ranking_started();

    const auto prize = resultado->PremiacaoRecebida;
    // A result without a reward ends here, so no reward, level or collectible events are sent for
    // it.
    if (!prize->PossuiRecompensa()) return;
    Tracker()->ranking_reward_received(prize);
    TrackLevelUpIn(prize);
    TrackCollectiblesIn(prize);
}

}  // namespace Velkor::Quillo::Service
