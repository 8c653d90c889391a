/*
 * Loads the league ranking and the friends ranking into rows through one shared loading flow. Each
 * list calls BeginLoading, awaits its requests and passes each answer to CanContinue, which ends
 * the flow if the list is gone or the request failed. On success AddRows creates rows in the
 * holder that the derived class supplies, and EndLoading hides the spinner. BeginLoading has to
 * come first, because it stores the scene and the profile action that the later steps use.
 */
#include "quillo/controller/ranking/ranking_list_controllers.h"

#include "base/field_table.h"
#include "quillo/domain/liga/liga_ranking.h"
#include "quillo/domain/liga/tier_info.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/liga/i_ranking_service.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(BaseRankingListController, (Component), RowTemplate_, ContainerLoadingController_, RankingItemHolderView_);

void BaseRankingListController::BeginLoading(const Handle<NavigableScene>& scene, OpenRankedProfile openProfile) {
    Scene_ = scene;
    OpenProfile_ = std::move(openProfile);
    ContainerLoadingController_->Init(scene->GetService<IQuilloAnalyticsService>(),
                                      scene->GetManager<Engine::IAudioManager>());
    // The key is kept because EndLoading hides the spinner through it.
    LoadingKey_ = scene->GetManager<LoadingManager>()->Show(ContainerLoadingController_);
}

bool BaseRankingListController::CanContinue(const ServiceResponse<>& response, Action<> retry) {
    // Tested before anything else: the list may have been destroyed during an await, and its
    // loading controller must not be used then.
    if (IsDestroyed()) return false;
    // LoadingKey_ is not hidden on failure, and the retry actions resume at a request without
    // calling BeginLoading again.
    if (response.Fail()) ContainerLoadingController_->ShowRetry(response, std::move(retry));
    return response.Ok;
}

void BaseRankingListController::AddRows(const std::vector<Ref<Domain::PlayerRanking>>& players,
                                        const std::vector<Ref<Domain::PremioLiga>>& prizes) {
    const auto playerLocal = Scene_->GetService<IAccountService>()->PlayerLocal();
    Handle<RankingItemController> focused;
    int index = 0;
    for (const auto& player : players) {
        const bool isSelf = playerLocal->IsSelf(player);
        // Positions count from 1. With three prizes, position 3 gets `prizes[2]`, while positions
        // 0 and 4 get null.
        const bool winsPrize = player->Posicao >= 1 && player->Posicao <= std::ssize(prizes);
        const auto row = Instantiate(RowTemplate_, RowHolder())
                             ->Init(player, winsPrize ? prizes[player->Posicao - 1] : nullptr,
                                    Scene_->GetService<IImageFetcherService>(), Scene_->GetService<ITextService>(),
                                    Scene_->GetManager<Engine::IAudioManager>(), OpenProfile_, isSelf, index++);
        RankingItemControllers_.push_back(row);
        // The first row is the fallback, and the player's own row replaces it. For a player in the
        // fourth row the focus moves from the first to the fourth; for one who is not listed it
        // stays on the first. An empty list leaves it null, and Setup is skipped.
        if (isSelf || !focused) focused = row;
    }
    if (focused) RankingItemHolderView_->Setup(focused);
}

FIELD_TABLE(RankingItemHolderController, (BaseRankingListController), RankingHolder_, PromotionMarkerTemplate_,
            RelegationMarkerTemplate_);

void RankingItemHolderController::Init(const Handle<NavigableScene>& scene, OpenRankedProfile openProfile) {
    BeginLoading(scene, std::move(openProfile));
    LoadLeague();
}

Task<> RankingItemHolderController::LoadLeague() {
    const auto tier = Scene_->GetService<IAccountService>()->PlayerLocal()->Liga->Tier;
    const auto response = co_await Scene_->GetService<IRankingService>()->GetTierInfo(tier);
    // The tier's details are needed first, since they hold the prizes that GetLeague gives to the
    // rows. A retry from here repeats the tier request.
    if (CanContinue(response, Bind(this, &RankingItemHolderController::LoadLeague))) co_await GetLeague(response.Data);
}

Task<> RankingItemHolderController::GetLeague(Ref<Domain::TierInfo> tierAtual) {
    // The holder stays hidden until its rows and markers are all in place.
    RankingHolder_->SetActive(false);
    const auto response = co_await Scene_->GetService<IRankingService>()->GetLeague();
    // This retry repeats only the league request and reuses the tier details, which the lambda
    // captures by value.
    if (!CanContinue(response, Bind(this, [this, tierAtual] { return GetLeague(tierAtual); }))) co_return;

    AddRows(response.Data->Players, tierAtual->PremiacaoPorPosicao);
    // The markers come after the rows because they are placed by index among them in the same
    // holder.
    CriaZonasNoRanking(*response.Data);
    RankingHolder_->SetActive(true);
    EndLoading();
}

void RankingItemHolderController::CriaZonasNoRanking(const Domain::LigaRanking& ranking) {
    if (!ranking.PossuiZonas()) return;
    Instantiate(PromotionMarkerTemplate_, RankingHolder_)->SetSiblingIndex(ranking.IndexPromocao());
    // With a promotion index of 5 and a relegation index of 15, the markers go to 5 and 16.
    // Without a relegation zone only the promotion marker is made.
    if (!ranking.PossuiZonaRebaixamanto()) return;
    // One further down, for the promotion marker above it.
    Instantiate(RelegationMarkerTemplate_, RankingHolder_)->SetSiblingIndex(ranking.IndexRebaixamento() + 1);
}

FIELD_TABLE(FriendsRankingController, (BaseRankingListController), FriendsHolder_, FriendsContent_, EmptyStateContent_,
            FacebookCard_, ConvidarAmigosCard_);

Task<> FriendsRankingController::Init(Handle<NavigableScene> scene, OpenRankedProfile openProfile, SceneId origin,
                                      ShowConflictAction showConflict) {
    // The exchange sets the flag and returns its old value, so the first call sees false and goes
    // on. Since the flag is set before loading starts, a second call during the load also returns
    // here.
    if (std::exchange(Initialized_, true)) return CompletedTask();

    const auto loading = scene->GetManager<LoadingManager>();
    const auto alerts = scene->GetManager<AlertManager>();
    const auto audio = scene->GetManager<Engine::IAudioManager>();
    FacebookCard_->Init(loading, alerts, audio, scene->GetService<ISocialService>(), 0, std::move(showConflict));
    ConvidarAmigosCard_->Init(1, scene->GetService<IInviteFriendsService>(),
                              scene->GetService<IQuilloAnalyticsService>(), loading, alerts, audio, origin);

    // Both contents start hidden, and LoadFriends shows one of them once the answers are in.
    FriendsContent_->SetActive(false);
    EmptyStateContent_->SetActive(false);
    BeginLoading(scene, std::move(openProfile));
    return LoadFriends();
}

Task<> FriendsRankingController::LoadFriends() {
    // One retry serves both requests, so a failure of the ranking request fetches the friends' ids
    // again too.
    const Action<> retry = Bind(this, &FriendsRankingController::LoadFriends);
    const auto friends = co_await Scene_->GetService<ISocialService>()->GetFacebookFriendsQuilloId();
    if (!CanContinue(friends, retry)) co_return;
    const auto ranking = co_await Scene_->GetService<IRankingService>()->GetRankingFriends(friends.Data);
    if (!CanContinue(ranking, retry)) co_return;

    // The empty state depends on the friends service's own list, not on the number of players in
    // the ranking answer.
    if (Scene_->GetService<IFriendsService>()->Friends().empty()) {
        EmptyStateContent_->SetActive(true);
    } else {
        ListFriends(ranking.Data->Players);
    }
    EndLoading();
}

void FriendsRankingController::ListFriends(const std::vector<Ref<Domain::PlayerRanking>>& players) {
    // With an empty prize list no position can win, so each row gets a null prize.
    AddRows(players, {});
    FriendsContent_->SetActive(true);
}

}  // namespace Velkor::Quillo::Controller
