#pragma once

#include "quillo/controller/home/cards/social_card_controllers.h"
#include "quillo/controller/ranking/ranking_item_controller.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/widgets/loading_controllers.h"

namespace Velkor::Quillo::Domain {
class LigaRanking;
class PremioLiga;
class TierInfo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

using OpenRankedProfile = RankingItemController::OpenProfile;

/// A list of ranking rows that loads behind an inline spinner. Answers that come after it is gone are dropped.
class BaseRankingListController : public Component {
    REFLECTED(BaseRankingListController);

protected:
    /// Shows the spinner, which stays until EndLoading.
    void BeginLoading(const Handle<NavigableScene>& scene, OpenRankedProfile openProfile);
    void EndLoading() { LoadingKey_.Hide(); }
    /// False when the list is gone, or shows the failure and offers `retry`.
    bool CanContinue(const ServiceResponse<>& response, Action<> retry);
    /// Position N earns `prizes[N - 1]`. The list starts at the player's own row.
    void AddRows(const std::vector<Ref<Domain::PlayerRanking>>& players,
                 const std::vector<Ref<Domain::PremioLiga>>& prizes);
    /// Where the rows go, in the list's order.
    virtual Handle<RectTransform> RowHolder() const = 0;

    Handle<NavigableScene> Scene_;

private:
    Handle<RankingItemController> RowTemplate_;
    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<View::RankingItemHolderView> RankingItemHolderView_;

    OpenRankedProfile OpenProfile_;
    Tamsel::Engine::LoadingKeyWithObj<ContainerLoadingController> LoadingKey_;
    /// The rows made so far, in the list's order.
    std::vector<Handle<RankingItemController>> RankingItemControllers_;
};

/// The player's league, with each position's prize and the zones of promotion and relegation.
class RankingItemHolderController : public BaseRankingListController {
    REFLECTED(RankingItemHolderController);

public:
    /// Starts loading.
    void Init(const Handle<NavigableScene>& scene, OpenRankedProfile openProfile);

private:
    Task<> LoadLeague();
    Task<> GetLeague(Ref<Domain::TierInfo> tierAtual);
    void CriaZonasNoRanking(const Domain::LigaRanking& ranking);
    Handle<RectTransform> RowHolder() const override { return RankingHolder_; }

    Handle<RectTransform> RankingHolder_;
    Handle<RectTransform> PromotionMarkerTemplate_;
    Handle<RectTransform> RelegationMarkerTemplate_;
};

/// The ranking among the player's Facebook friends, with the cards that bring more of them.
class FriendsRankingController : public BaseRankingListController {
    REFLECTED(FriendsRankingController);

public:
    /// Only the first call does anything.
    Task<> Init(Handle<NavigableScene> scene, OpenRankedProfile openProfile, SceneId origin,
                ShowConflictAction showConflict);

private:
    Task<> LoadFriends();
    void ListFriends(const std::vector<Ref<Domain::PlayerRanking>>& players);
    Handle<RectTransform> RowHolder() const override { return FriendsHolder_; }

    Handle<RectTransform> FriendsHolder_;
    Handle<GameObject> FriendsContent_;
    Handle<GameObject> EmptyStateContent_;
    Handle<ConectarFacebookController> FacebookCard_;
    Handle<ConvidarAmigosController> ConvidarAmigosCard_;

    bool Initialized_ = false;
};

}  // namespace Velkor::Quillo::Controller
