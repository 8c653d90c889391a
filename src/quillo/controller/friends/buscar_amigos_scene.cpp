/*
 * Runs the friends scene, which switches between the friend list and a player search and carries
 * out what is tapped in either. Both lists get the same set of actions, so challenges, profiles
 * and friend requests all end in methods of this scene. The search field drives the switch:
 * selecting it starts the search, its text goes straight to the search controller, and closing the
 * search brings the list back. The methods that wait for the server check that the scene still
 * exists before they touch it again.
 */
#include "base/field_table.h"
#include "quillo/controller/friends/friend_search_controller.h"
#include "quillo/controller/friends/friends_page_controllers.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/cards/social_card_controllers.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/view/friends/buscar_amigos_scene_view.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::GameMode;
using Domain::IDisplayPlayer;
using Domain::PlayerResumo;
using Engine::IAudioManager;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;

/// The player's friends, and the ways to find more. While the search field is in use its results replace the list.
class BuscarAmigosScene : public QuilloBaseScene<BuscarAmigosSceneData> {
    REFLECTED(BuscarAmigosScene);

public:
    Task<> DidLoad() override {
        // Nothing of this scene is set up until the base scene has finished loading.
        co_await QuilloScene::DidLoad();
        HeaderController()
            ->Setup<HeaderSetupWithBackAndTitle>()
            .WithTitle(TextKey::social_scene_title)
            .WithBack(Bind(this, &BuscarAmigosScene::OnBackClick))
            .Show(1, true);
        PlayerIdController_->Init(GetManager<IAudioManager>(), GetService<IAccountService>());
        InitLists();
        InitSocialCards();
        View_->Init(Bind(this, [this] { FriendSearchController_->SetActive(false); }));
        GetService<IQuilloAnalyticsService>()->friends_opened();
    }

    void OnBackClick() override { Pop(); }

private:
    // Used both for a challenge made here and for a profile opened from here, so the two report
    // the same origin.
    static constexpr auto ChallengeOrigin = Domain::TipoPartidaAnalyticsIdentifier::FriendListChallengeFriend;

    void InitLists() {
        // The list and the search share these actions. Screen also gives them access to the
        // scene's services and managers.
        const FriendActions actions{
            .Screen = this,
            .StartChallange = Bind(this, &BuscarAmigosScene::GetPlayerDataAndStartChallenge),
            .ShowProfile = Bind(this, &BuscarAmigosScene::ShowProfile),
            .AddFriend = Bind(this, &BuscarAmigosScene::AddFriend),
        };
        // Each change of the text goes to TryDoSearch, which decides for itself whether the text
        // is worth a search and when to send it.
        SearchAreaController_->Init(Bind(this, &BuscarAmigosScene::OnSearchStart),
                                    Bind(FriendSearchController_, &FriendSearchController::TryDoSearch));
        FriendListController_->Init(actions,
                                    GetService<IFeatureService>()->IsFeatureUnlocked(Domain::FeatureType::Zen));
        // Search results always challenge in Classic, while the friend list is told whether Zen is
        // unlocked.
        FriendSearchController_->Init(actions, GameMode::Classic, Bind(this, &BuscarAmigosScene::OnSearchEnd));
    }

    void InitSocialCards() {
        const auto loading = GetManager<LoadingManager>();
        const auto alerts = GetManager<AlertManager>();
        const auto audio = GetManager<IAudioManager>();
        ConectarFacebookController_->Init(loading, alerts, audio, GetService<ISocialService>(), /*index=*/0,
                                          Bind(this, &BuscarAmigosScene::ShowConflict));
        ConvidarAmigosController_->Init(/*index=*/1, GetService<IInviteFriendsService>(),
                                        GetService<IQuilloAnalyticsService>(), loading, alerts, audio,
                                        SceneId::BuscarAmigos);
    }

    void OnSearchStart() {
        // The search panel is switched on before the transition and the list is switched off only
        // in its callback, so both exist while the view moves. When the list is already off, the
        // transition is skipped, and Show returns at once if a search is in use.
        FriendSearchController_->SetActive(true);
        // The field is selected anew after every tap on a result.
        if (FriendListController_->IsActiveSelf())
            View_->ToSearch(Bind(this, [this] { FriendListController_->SetActive(false); }));
        FriendSearchController_->Show();
    }

    void OnSearchEnd() {
        // The mirror image of OnSearchStart: the list comes back first and the search panel goes
        // off in the callback. Hide stops the search timer and forgets the query before the field
        // is cleared.
        FriendListController_->SetActive(true);
        FriendSearchController_->Hide();
        SearchAreaController_->Clear();
        View_->ToList(Bind(this, [this] { FriendSearchController_->SetActive(false); }));
    }

    Task<> GetPlayerDataAndStartChallenge(Ref<IDisplayPlayer> displayPlayer, GameMode gameMode) {
        // The lists know a player only as an IDisplayPlayer, while a challenge needs a
        // PlayerResumo, so the player is looked up first. The mode is captured by value because
        // the callback runs after this method has returned.
        return LookUpPlayer(this, displayPlayer, Bind(this, [this, gameMode](Ref<PlayerResumo> opponent) {
                                StartChallenge(opponent, gameMode);
                            }));
    }

    Task<> StartChallenge(Ref<PlayerResumo> opponent, GameMode gameMode) {
        // The life is spent before the server is asked, and the resulting despesa goes along with
        // the request. If it could not be spent, the player is offered a way to get one and no
        // challenge is sent. Both parameters are taken by value so that they outlive the waits
        // below.
        const auto despesa = GetService<IPlayerService>()->GastarVida();
        if (despesa->NaoRealizada()) co_return co_await OfferMissingLife(*this, despesa);

        auto loading = GetManager<LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<IGameplayClassicService>()->DesafiarPlayer(
            despesa, GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language, gameMode, opponent,
            SceneId::BuscarAmigos, ChallengeOrigin);
        // Released by hand rather than at the end of the method, or the loading display would stay
        // up behind the retry offer, which is awaited too. It comes before the check below, so it
        // also ends when the scene is gone.
        loading.Release();
        if (SceneDestroyed()) co_return;

        if (!response.Ok) {
            // A retry runs this whole method again, GastarVida included, with the same opponent
            // and mode.
            co_await Engine::OfferRetry(
                *this, response, Bind(this, [this, opponent, gameMode] { return StartChallenge(opponent, gameMode); }));
        } else if (response.Data->CriandoRodada()) {
            // A match whose round is still being created goes on to the round setup, stacked on
            // this scene; any other goes to matchmaking, which replaces it.
            PushStack(New<RoundSetupSceneData>(response.Data, SceneId::BuscarAmigos));
        } else {
            Replace(New<MatchMakingSceneData>(response.Data));
        }
    }

    Task<> ShowProfile(Ref<IDisplayPlayer> displayPlayer, FriendActions::Origin tipoAmizade) {
        // As with a challenge, the full player is looked up first. The way in which the player was
        // found travels on to the profile.
        return LookUpPlayer(this, displayPlayer, Bind(this, [this, tipoAmizade](Ref<PlayerResumo> player) {
                                Push(New<ProfileSceneData>(player, ChallengeOrigin, tipoAmizade));
                            }));
    }

    Task<FriendActions::AddResult> AddFriend(Ref<IDisplayPlayer> displayPlayer, FriendActions::Origin tipoAmizade) {
        GetManager<IAudioManager>()->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
        const auto response = co_await GetService<IFriendsService>()->AddFriend(displayPlayer, tipoAmizade);
        // An empty result tells the caller that the scene went away during the request; a refusal
        // by the server comes back as a filled result instead.
        if (SceneDestroyed()) co_return std::nullopt;
        if (response.Ok) {
            // Both lists are brought up to date: the search moves the player's row among the
            // friends, and the friend list behind it is right when the search closes.
            FriendSearchController_->OnFriendAdded(response.Data);
            FriendListController_->UpdateList();
        }
        co_return FriendActions::AddResult(response);
    }

    void ShowConflict(Ref<Domain::PlayerSocialConnect> conflictPlayer, Domain::LoginType loginType) {
        // Called by the Facebook card with the player that conflicts and the login type, which the
        // overlay receives unchanged.
        PushOverlay(New<ConflictSceneData>(std::move(conflictPlayer), loginType), true);
    }

    Handle<ConectarFacebookController> ConectarFacebookController_;
    Handle<ConvidarAmigosController> ConvidarAmigosController_;
    Handle<PlayerIdController> PlayerIdController_;
    Handle<SearchAreaController> SearchAreaController_;
    Handle<SearchableFriendListController> FriendListController_;
    Handle<FriendSearchController> FriendSearchController_;
    Handle<View::BuscarAmigosSceneView> View_;
};

FIELD_TABLE(BuscarAmigosScene, (QuilloScene), ConectarFacebookController_, ConvidarAmigosController_,
            PlayerIdController_, SearchAreaController_, FriendListController_, FriendSearchController_, View_);

}  // namespace Velkor::Quillo::Controller
