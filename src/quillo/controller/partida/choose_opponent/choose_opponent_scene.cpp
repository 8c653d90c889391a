/*
 * Lets the player choose an opponent: a random one, one suggested by the service, or a friend from
 * the list or the search. Each route ends in StartMatch, which spends a life, requests the match
 * and replaces this scene with the next. Friends pass through LookUpPlayer first, because
 * StartMatch needs more than a display player. The game area and the search take turns on screen.
 * After waiting for a service, the scene checks that it still exists before touching its
 * controllers.
 */
#include "quillo/controller/partida/choose_opponent/choose_opponent_scene.h"

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/cards/match_card_controllers.h"
#include "quillo/controller/home/cards/social_card_controllers.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Engine::IAudioManager;
using Engine::SoundEffects;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;
using MatchOrigin = TipoPartidaAnalyticsIdentifier;

FIELD_TABLE(ChooseOpponentScene, (QuilloScene), PartidaAleatoriaControllerTemplate_, OpponentListContainer_,
            FriendCardControllerTemplate_, ContainerLoadingController_, SearchAreaController_, GameArea_,
            FriendListController_, FriendSearchController_, ConectarFacebookController_, ConvidarAmigosController_);

Task<> ChooseOpponentScene::DidLoad() {
    co_await QuilloScene::DidLoad();
    ContainerLoadingController_->Init(GetService<IQuilloAnalyticsService>(), GetManager<IAudioManager>());
    NeedToLoadOpponents_ = true;
    HeaderController()
        ->Setup<HeaderSetupWithBackAndTitle>()
        .WithTitle(TextKey::select_opponent_header_title)
        .WithBack(Bind(this, &ChooseOpponentScene::OnBackClick))
        .Show();
    ContainerLoadingController_->SetActive(false);
    // The scene starts in the state to which OnSearchEnd returns it: game area on, search off.
    GameArea_->SetActive(true);
    FriendSearchController_->SetActive(false);
    InitFriends();
    InitSocialCards();
}

void ChooseOpponentScene::InitFriends() {
    // The search takes the whole set of actions, while the friend list takes only the challenge.
    const FriendActions actions{
        .Screen = this,
        .StartChallange = Bind(this, &ChooseOpponentScene::GetPlayerAndStartChallenge),
        .ShowProfile = Bind(this, &ChooseOpponentScene::ShowProfile),
        .AddFriend = Bind(this, &ChooseOpponentScene::AddFriend),
    };
    const GameMode gameMode = SceneData()->GameMode;
    // The area reports the start of a search to the scene but sends the query straight to the
    // search controller. The end is reported by that controller, not by the area.
    SearchAreaController_->Init(Bind(this, &ChooseOpponentScene::OnSearchStart),
                                Bind(FriendSearchController_, &FriendSearchController::TryDoSearch));
    FriendListController_->Init(actions.StartChallange, gameMode, GetService<IImageFetcherService>(),
                                GetManager<IAudioManager>(), GetService<IFriendsService>());
    FriendSearchController_->Init(actions, gameMode, Bind(this, &ChooseOpponentScene::OnSearchEnd));
}

void ChooseOpponentScene::InitSocialCards() {
    const auto loading = GetManager<LoadingManager>();
    const auto alerts = GetManager<AlertManager>();
    const auto audio = GetManager<IAudioManager>();
    ConectarFacebookController_->Init(loading, alerts, audio, GetService<ISocialService>(), 0,
                                      Bind(this, &ChooseOpponentScene::ShowConflict));
    ConvidarAmigosController_->Init(1, GetService<IInviteFriendsService>(), GetService<IQuilloAnalyticsService>(),
                                    loading, alerts, audio, SceneId::ChooseOpponent);
}

Task<> ChooseOpponentScene::WillAppear() {
    // The base's step waits until the opponents' response is in. A failed response does not hold
    // it up, since the offer to retry is not awaited.
    if (NeedToLoadOpponents_) co_await LoadOpponents();
    co_await QuilloScene::WillAppear();
}

Task<> ChooseOpponentScene::LoadOpponents() {
    auto loading = GetManager<LoadingManager>()->ShowScoped(ContainerLoadingController_);
    const auto response = co_await GetService<IPartidaService>()->GetOpponentList(SceneData()->Language);
    // Released by hand before the response is handled, because ShowRetry uses the same container;
    // a release at the end of the scope would come after it and could undo it.
    loading.Release();
    if (SceneDestroyed()) co_return;
    if (response.Ok) {
        ShowOpponents(response.Data);
    } else {
        // A retry runs the whole load again. Cards are added only by a successful response, so
        // failed attempts leave none behind.
        ContainerLoadingController_->ShowRetry(response, Bind(this, &ChooseOpponentScene::LoadOpponents));
    }
}

void ChooseOpponentScene::ShowOpponents(const std::vector<Ref<PlayerResumo>>& opponents) {
    const GameMode gameMode = SceneData()->GameMode;
    const auto audio = GetManager<IAudioManager>();
    // The random match card takes 0 and the suggestions follow, so two opponents give 0, 1 and 2.
    // With an empty list the random card still appears.
    int index = 0;
    OpponentListContainer_->SetActive(true);
    Instantiate(PartidaAleatoriaControllerTemplate_, OpponentListContainer_)
        ->Init(Bind(this, &ChooseOpponentScene::IniciarPartidaAleatoria), gameMode, audio, index++);
    for (const Ref<PlayerResumo>& player : opponents) {
        // The lambda copies the Ref, which keeps the player alive for a click long after this loop
        // has ended.
        Instantiate(FriendCardControllerTemplate_, OpponentListContainer_)
            ->Init(player, Bind(this, [this, player] { DesafiarPlayer(player); }), gameMode,
                   GetService<IImageFetcherService>(), audio, index++);
    }
}

void ChooseOpponentScene::IniciarPartidaAleatoria(GameMode gameMode) {
    GetManager<IAudioManager>()->PlaySound(SoundEffects::NavegacaoCliqueCard);
    // A null opponent is what makes StartMatch ask for a random match.
    StartMatch(nullptr, gameMode, MatchOrigin::ChooseOpponentRandomMatch);
}

void ChooseOpponentScene::DesafiarPlayer(const Ref<PlayerResumo>& player) {
    // The card's callback passes no mode here, so it comes from the scene data.
    StartMatch(player, SceneData()->GameMode, MatchOrigin::ChooseOpponentSuggestedUnknown);
}

void ChooseOpponentScene::GetPlayerAndStartChallenge(const Ref<IDisplayPlayer>& player, GameMode gameMode) {
    // The mode is captured because the match starts only when the player has been found, after
    // this method may have returned.
    LookUpPlayer(this, player,
                 Bind(this, [this, gameMode](const Ref<PlayerResumo>& found) { StartChallenge(found, gameMode); }));
}

void ChooseOpponentScene::StartChallenge(const Ref<PlayerIdentificavel>& opponent, GameMode gameMode) {
    StartMatch(opponent, gameMode, MatchOrigin::ChooseOpponentChallengeFriend);
}

// The opponent is taken by value, because the coroutine outlives the caller's argument, such as
// the temporary made from nullptr for a random match.
Task<> ChooseOpponentScene::StartMatch(Ref<PlayerIdentificavel> opponent, GameMode gameMode, MatchOrigin tipoPartida) {
    // A screen that is already leaving would drop the match that the life had paid for.
    if (!CanNavigate()) co_return;
    // The life is spent before the request, since the service takes the expense as an argument. If
    // it could not be spent, the player is offered help with the missing life and no match is
    // requested.
    const Ref<Despesa> life = GetService<IPlayerService>()->GastarVida();
    if (life->NaoRealizada()) {
        OfferMissingLife(*this, life);
        co_return;
    }

    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto service = GetService<IGameplayClassicService>();
    const auto language = SceneData()->Language;
    constexpr SceneId Origin = SceneId::ChooseOpponent;
    const auto start = opponent ? service->DesafiarPlayer(life, language, gameMode, opponent, Origin, tipoPartida)
                                : service->IniciarPartidaAleatoria(life, language, gameMode, Origin, tipoPartida);
    const auto response = co_await start;
    // Takes the loading display away before the retry offer or the next scene comes up.
    loading.Release();
    if (SceneDestroyed()) co_return;

    if (!response.Ok) {
        // The lambda holds copies, so it does not depend on this call's variables. It goes through
        // the whole method again, including the check for navigation and the spending of a life.
        const auto retry = [=, this] { return StartMatch(opponent, gameMode, tipoPartida); };
        co_await Engine::OfferRetry(*this, response, Bind(this, retry));
    } else if (response.Data->CriandoRodada()) {
        // Both branches replace this scene, so going back from the match does not return to the
        // choice of opponent. Only the round setup is told the origin.
        Replace(New<RoundSetupSceneData>(response.Data, Origin));
    } else {
        Replace(New<MatchMakingSceneData>(response.Data));
    }
}

void ChooseOpponentScene::ShowProfile(const Ref<IDisplayPlayer>& player, FriendActions::Origin origin) {
    LookUpPlayer(this, player, Bind(this, [this, origin](const Ref<PlayerResumo>& found) {
                     // Pushed and not replaced, so this scene stays beneath the profile.
                     Push(New<ProfileSceneData>(found, MatchOrigin::ChooseOpponentChallengeFriend, origin));
                 }));
}

Task<FriendActions::AddResult> ChooseOpponentScene::AddFriend(Ref<IDisplayPlayer> player,
                                                              FriendActions::Origin origin) {
    GetManager<IAudioManager>()->PlaySound(SoundEffects::NavegacaoCliqueBotao);
    const auto response = co_await GetService<IFriendsService>()->AddFriend(player, origin);
    // An empty result tells the caller that the scene has gone; a failed request is returned as
    // its response instead.
    if (SceneDestroyed()) co_return std::nullopt;
    if (response.Ok) {
        // Only a successful request changes the two lists: the search learns of the new friend
        // from the response, and the friend list is refreshed.
        FriendSearchController_->OnFriendAdded(response.Data);
        FriendListController_->UpdateList();
    }
    co_return response;
}

void ChooseOpponentScene::OnSearchStart() {
    GameArea_->SetActive(false);
    // The search is activated before it is told to show, so that it is already running when Show
    // is called.
    FriendSearchController_->SetActive(true);
    FriendSearchController_->Show();
}

void ChooseOpponentScene::OnSearchEnd() {
    GameArea_->SetActive(true);
    FriendSearchController_->SetActive(false);
    FriendSearchController_->Hide();
    // The search controller reports the end but is not given the search area, so clearing the area
    // falls to the scene.
    SearchAreaController_->Clear();
}

void ChooseOpponentScene::ShowConflict(const Ref<PlayerSocialConnect>& account, LoginType loginType) {
    // Opens over this scene, which stays in place while the conflict between accounts is settled.
    PushOverlay(New<ConflictSceneData>(account, loginType), true);
}

}  // namespace Velkor::Quillo::Controller
