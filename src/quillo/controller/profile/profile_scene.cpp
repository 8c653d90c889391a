/*
 * Runs the profile screen for the local player and for opponents alike, told apart by the type of
 * the loaded profile. Load fetches the profile and sets up header and buttons, DidLoad fills the
 * card, statistics and challenge button, and DidAppear leaves again if no profile was obtained.
 * Actions that call a service share one pattern: show a loading, await, release it, stop if the
 * scene is gone, offer a retry on failure, and only then touch the screen. ConfigureContent may
 * run many times, after the load and after each overlay, whereas FillContent belongs to DidLoad.
 */
#include "base/field_table.h"
#include "engine/controls/scroll_rect.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/header/more_options_button_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/profile/profile_buttons_controller.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/profile/profile_stats_tab_controller.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/profile/i_profile_service.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/view/skins/skin_views.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::LoginResult;
using Engine::IAudioManager;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;

/// A player's card and statistics. The local player can edit theirs; another can be challenged, followed, reported and
/// blocked.
class ProfileScene : public QuilloBaseScene<ProfileSceneData> {
    REFLECTED(ProfileScene);

public:
    Task<> Load() override {
        CancelLoad_ = false;
        // Stays hidden until LoadProfile succeeds, so a failed load never shows unfilled widgets.
        ProfileContent_->SetActive(false);
        // Reported before the request, so an opening counts even when the profile cannot be
        // loaded.
        GetService<IQuilloAnalyticsService>()->profile_opened(SceneData()->Player);
        return LoadProfile();
    }

    Task<> DidLoad() override {
        co_await QuilloScene::DidLoad();
        // FillContent reads through Profile_, which is null after an abandoned load.
        if (!CancelLoad_) FillContent();
    }

    Task<> DidAppear() override {
        co_await QuilloScene::DidAppear();
        if (CancelLoad_) PopScene();
    }

    Task<> OnOverlayExit() override {
        co_await QuilloScene::OnOverlayExit();
        // Header and buttons are built again after every overlay, so they follow the follow status
        // and the Facebook connection as they stand by then, for instance after BlockFriend or the
        // conflict screen.
        ConfigureContent();
    }

    void OnBackClick() override { PopScene(); }

private:
    /// Null on the player's own profile.
    Ref<Domain::ProfileOponente> Opponent() const { return Profile_.As<Domain::ProfileOponente>(); }
    // Read from the config at each call, so both places that use it must agree: one shows the
    // button, the other wires its press.
    bool HasXpRoad() const { return GetService<IConfigService>()->Config()->XpRoadConfig->Enabled; }
    void PopScene() { Pop(New<ProfileSceneDataResult>()); }

    // Serves as its own retry action, so a repeated attempt runs the same steps from the start.
    Task<> LoadProfile() {
        auto loading = GetManager<LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<IProfileService>()->GetProfile(SceneData()->Player);
        // Released by hand because the scoped object would otherwise live until the coroutine
        // ends, and so stay up while the retry offer is awaited.
        loading.Release();
        // The scene may have been destroyed during the await. Only locals are used before this
        // check; members come after it.
        if (SceneDestroyed()) co_return;
        if (!response.Ok) {
            co_await Engine::OfferRetryAboveAll(*this, response, Bind(this, &ProfileScene::LoadProfile));
            // Judged by the result and not by the answer to the offer. If a retry succeeded, the
            // nested call has set Profile_ and this gives false; if the player gave up, Profile_
            // is still null and this gives true. With several nested attempts each level reaches
            // the same verdict.
            CancelLoad_ = !Profile_;
            co_return;
        }
        Profile_ = response.Data;
        ProfileContent_->SetActive(true);
        ConfigureContent();
    }

    void FillContent() {
        const auto audio = GetManager<IAudioManager>();
        const auto tracker = GetService<IQuilloAnalyticsService>();
        const auto images = GetService<IImageFetcherService>();
        ContainerLoadingController_->Init(tracker, audio);
        SkinThemeView_->Setup(Profile_->Collectibles->Theme);
        // The card calls OpenEditSettings with its own refresh action when the edit button is
        // pressed; on an opponent's profile the card leaves it unused.
        ProfileCardController_->Init(Profile_, images, audio, Bind(this, &ProfileScene::OpenEditSettings));
        ProfileStatsTabController_->Init(Profile_, tracker, audio);
        ChallengeButton_->Init(Bind(this, &ProfileScene::Desafiar), audio);
        // Only visibility is decided here. The press is wired in SetupLocalProfile, under the same
        // config condition.
        XpRoadButton_->SetActive(!Opponent() && HasXpRoad());
        // The rest needs a ProfileOponente, which the local player's profile is not.
        if (!Opponent()) return;
        VersusCardController_->SetActive(true);
        VersusCardController_->Init(Opponent(), GetService<IAccountService>()->PlayerLocal(), images);
    }

    // Chooses by the type of Profile_, and has to stay repeatable because it runs after the load
    // and after each overlay.
    void ConfigureContent() { Opponent() ? SetupOpponentProfile() : SetupLocalProfile(); }

    void SetupOpponentProfile() {
        ProfileScroll_->SetEnabled(true);
        ShowHeader(HeaderController()->Setup<HeaderSetupWithBackTitleAndToggle>().WithToggle(
            Bind(this, &ProfileScene::ReportFriend), Bind(this, &ProfileScene::BlockFriend),
            Bind(this, &ProfileScene::UnblockPlayer)));
        // The status is read from the profile at each call, so a follow, unfollow or unblock shows
        // up simply by running this method again. It also enables the button that the last press
        // had disabled.
        ProfileButtonsController_->SetupOpponent(Opponent()->Follow->Status, Bind(this, &ProfileScene::AddFriend),
                                                 Bind(this, &ProfileScene::RemoveFriend),
                                                 Bind(this, &ProfileScene::UnblockPlayer), GetManager<IAudioManager>());
        MiddleButtonsHolder_->SetActive(true);
        StatsVersus_->SetActive(true);
        HeaderController()->MoreOptionsButtonController->Activate(Opponent());
    }

    void SetupLocalProfile() {
        ProfileScroll_->SetEnabled(false);
        // A connected player gets the plain header; otherwise the header carries the Facebook
        // login. After a successful login this method runs again and makes the choice anew.
        if (GetService<ISocialService>()->FacebookHandler()->Connected()) {
            ShowHeader(HeaderController()->Setup<HeaderSetupWithBackAndTitle>());
        } else {
            ShowHeader(HeaderController()->Setup<HeaderSetupWithBackTitleAndFacebook>().SetupFacebook(
                Bind(this, &ProfileScene::FacebookLogin)));
        }
        // Hides the follow buttons, since nobody follows their own profile.
        ProfileButtonsController_->SetupPlayerProfile();
        StatsVersus_->SetActive(false);
        MiddleButtonsHolder_->SetActive(false);
        if (HasXpRoad()) XpRoadButton_->Init(Bind(this, &ProfileScene::OpenXpRoad), GetManager<IAudioManager>());
    }

    // Takes the common base, so all three header variants get the same title and back action.
    void ShowHeader(HeaderSetupWithBackAndTitle& header) {
        header.WithTitle(TextKey::profile_page_tittle).WithBack(Bind(this, &ProfileScene::OnBackClick)).Show(1, true);
    }

    Task<> Desafiar() {
        // The life is spent before the request, and the resulting expense goes along with it to
        // the service.
        const auto despesa = GetService<IPlayerService>()->GastarVida();
        // When the expense was not made, no request is sent and the player is offered a way to get
        // a life instead.
        if (despesa->NaoRealizada()) co_return co_await OfferMissingLife(*this, despesa);

        auto loading = GetManager<LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<IGameplayClassicService>()->DesafiarPlayer(
            despesa, GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language, Domain::GameMode::Classic,
            Profile_, SceneId::Profile, SceneData()->OrigemDesafio);
        loading.Release();
        if (SceneDestroyed()) co_return;
        // A retry enters at the top of this method, so it asks for a new expense and does not
        // reuse this one.
        if (!response.Ok) co_return co_await Engine::OfferRetry(*this, response, Bind(this, &ProfileScene::Desafiar));
        PushStack(New<RoundSetupSceneData>(response.Data, SceneId::Profile));
    }

    Task<> AddFriend() {
        // The service call is made here and again by each retry, because AwaitFollowChange
        // receives a call that is already created and cannot repeat it by itself.
        return AwaitFollowChange(GetService<IFriendsService>()->AddFriend(Profile_, SceneData()->TipoAmizade),
                                 Bind(this, &ProfileScene::AddFriend));
    }

    Task<> RemoveFriend() {
        return AwaitFollowChange(GetService<IFriendsService>()->RemoveFriend(Profile_),
                                 Bind(this, &ProfileScene::RemoveFriend));
    }

    Task<> UnblockPlayer() {
        return AwaitFollowChange(GetService<IFriendsService>()->UnblockPlayer(Profile_),
                                 Bind(this, &ProfileScene::UnblockPlayer));
    }

    /// The service writes the new status into the profile.
    template <class T>
    Task<> AwaitFollowChange(Task<ServiceResponse<T>> call, Engine::RetryAction retry) {
        // Shown through the container's loading controller, unlike the other requests, which pass
        // no container.
        auto loading = GetManager<LoadingManager>()->ShowScoped(ContainerLoadingController_);
        const auto response = co_await call;
        loading.Release();
        if (SceneDestroyed()) co_return;
        if (!response.Ok) co_return co_await Engine::OfferRetry(*this, response, retry);
        // Rebuilds header and buttons from the new status. After a follow, for example, the status
        // is no longer None, so the add button gives way to the one for removing.
        SetupOpponentProfile();
    }

    Task<> FacebookLogin() {
        auto loading = GetManager<LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<ISocialService>()->FacebookHandler()->Login();
        loading.Release();
        if (SceneDestroyed()) co_return;
        if (!response.Ok)
            co_return co_await Engine::OfferRetry(*this, response, Bind(this, &ProfileScene::FacebookLogin));
        // A successful response without data changes nothing and shows no error.
        if (!response.Data) co_return;
        // A conflict goes to its own overlay, and the header is rebuilt when that closes.
        // PlayerSaved rebuilds it at once. Any other result leaves the screen as it is.
        if (response.Data->Result == LoginResult::PlayerConflict) {
            ShowConflict(response.Data->SocialLogin, Domain::LoginType::Facebook);
        } else if (response.Data->Result == LoginResult::PlayerSaved) {
            SetupLocalProfile();
        }
    }

    void ShowConflict(const Ref<Domain::PlayerSocialConnect>& conflictPlayer, Domain::LoginType loginType) {
        PushOverlay(New<ConflictSceneData>(conflictPlayer, loginType), true);
    }

    // No match is passed, so the report concerns the player alone.
    void ReportFriend() { PushOverlay(New<ReportFriendSceneData>(Profile_), true); }
    void BlockFriend() { PushOverlay(New<BlockFriendSceneData>(Profile_, /*afterReport=*/false), true); }

    // The action comes from the card and travels on in the scene data, so the editor can refresh
    // the card without knowing this scene.
    void OpenEditSettings(ProfileCardController::OnProfileUpdate updateProfile) {
        PushOverlay(New<EditProfileSceneData>(std::move(updateProfile)), true);
    }

    void OpenXpRoad() {
        // This loading is not scoped: it is handed to the overlay in its scene data, and this
        // method does not release it.
        PushOverlay(New<XpRoadSceneData>(Domain::OriginXpRoad::Perfil, GetManager<LoadingManager>()->Show(), nullptr,
                                         Domain::GameMode::Unknown, GetCanvas(), /*sortingOrder=*/1),
                    true);
    }

    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<GameObject> ProfileContent_;
    Handle<ProfileButtonsController> ProfileButtonsController_;
    Handle<ProfileCardController> ProfileCardController_;
    // This and StatsVersus_ are shown on an opponent's profile and hidden on the player's own.
    Handle<GameObject> MiddleButtonsHolder_;
    Handle<GameObject> StatsVersus_;
    Handle<Engine::ButtonController> ChallengeButton_;
    Handle<Engine::ButtonController> XpRoadButton_;
    Handle<ProfileStatsTabController> ProfileStatsTabController_;
    Handle<View::SkinThemeView> SkinThemeView_;
    Handle<VersusCardController> VersusCardController_;
    Handle<ScrollRect> ProfileScroll_;

    // Null until a load succeeds. The same object is given to the friend services and to the
    // report and block overlays, so a status written into it is seen here without loading again.
    Ref<Domain::Profile> Profile_;
    /// The player gave up on the load, so the screen leaves as soon as it has appeared.
    bool CancelLoad_ = false;
};

// Lists the scene's widget handles; Profile_ and CancelLoad_ are run-time state and stay out of
// it.
FIELD_TABLE(ProfileScene, (QuilloScene), ContainerLoadingController_, ProfileContent_, ProfileButtonsController_,
            ProfileCardController_, MiddleButtonsHolder_, StatsVersus_, ChallengeButton_, XpRoadButton_,
            ProfileStatsTabController_, SkinThemeView_, VersusCardController_, ProfileScroll_);

}  // namespace Velkor::Quillo::Controller
