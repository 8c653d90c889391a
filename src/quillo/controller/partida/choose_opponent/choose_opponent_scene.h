#pragma once

#include <vector>

#include "quillo/controller/friends/friend_search_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/social/social_login.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class PlayerIdentificavel;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class ConectarFacebookController;
class ConvidarAmigosController;
class PartidaAleatoriaController;

/// Whom a new classic or zen match is played against: anybody, a suggested rival, a friend, or a player found by name.
class ChooseOpponentScene : public QuilloBaseScene<ChooseOpponentSceneData> {
    REFLECTED(ChooseOpponentScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    void OnBackClick() override { Pop(); }

private:
    void InitFriends();
    void InitSocialCards();
    Task<> LoadOpponents();
    void ShowOpponents(const std::vector<Ref<Domain::PlayerResumo>>& opponents);

    void IniciarPartidaAleatoria(Domain::GameMode gameMode);
    void DesafiarPlayer(const Ref<Domain::PlayerResumo>& player);
    void GetPlayerAndStartChallenge(const Ref<Domain::IDisplayPlayer>& player, Domain::GameMode gameMode);
    void StartChallenge(const Ref<Domain::PlayerIdentificavel>& opponent, Domain::GameMode gameMode);
    /// Spends a life. Without an opponent the match is a random one.
    Task<> StartMatch(Ref<Domain::PlayerIdentificavel> opponent, Domain::GameMode gameMode,
                      Domain::TipoPartidaAnalyticsIdentifier tipoPartida);

    void ShowProfile(const Ref<Domain::IDisplayPlayer>& player, FriendActions::Origin origin);
    Task<FriendActions::AddResult> AddFriend(Ref<Domain::IDisplayPlayer> player, FriendActions::Origin origin);
    void OnSearchStart();
    void OnSearchEnd();
    void ShowConflict(const Ref<Domain::PlayerSocialConnect>& account, Domain::LoginType loginType);

    Handle<PartidaAleatoriaController> PartidaAleatoriaControllerTemplate_;
    Handle<RectTransform> OpponentListContainer_;
    Handle<FriendCardController> FriendCardControllerTemplate_;
    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<SearchAreaController> SearchAreaController_;
    /// All that the search's results replace.
    Handle<GameObject> GameArea_;
    Handle<FriendListController> FriendListController_;
    Handle<FriendSearchController> FriendSearchController_;
    Handle<ConectarFacebookController> ConectarFacebookController_;
    Handle<ConvidarAmigosController> ConvidarAmigosController_;

    /// Set by every load: the screen is loaded anew whenever it comes back on top, and fills its list once a load.
    bool NeedToLoadOpponents_ = false;
};

}  // namespace Velkor::Quillo::Controller
