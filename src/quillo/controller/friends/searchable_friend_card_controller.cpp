/*
 * Drives a player's row, whose buttons hand the stored player, origin and mode to the screen's
 * callbacks, and looks up the account behind a displayed player. The row or the screen can go away
 * while either coroutine waits for an answer, so both hold their own reference to the screen and
 * check what is still there before they touch it. Failed answers from both end in the same kind of
 * retry offer.
 */
#include "quillo/controller/friends/searchable_friend_card_controller.h"

#include "base/field_table.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/alert/notice_alert_controllers.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/view/friends/friend_card_view.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

using Engine::IAudioManager;
using Engine::GameModeExtensions::ToViewState;
using Tamsel::Engine::BaseScene;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(SearchableFriendCardController, (Component), FriendCardView_, AddButton_, AddButtonLoadingController_,
            ProfileButton_, ChallengeButton_, PlayerProfileController_);

Handle<SearchableFriendCardController> SearchableFriendCardController::Init(
    const Ref<Domain::IDisplayPlayer>& displayPlayer, const FriendActions& actions, const Options& options) {
    // Copied into members because the buttons use them long after the references given to Init may
    // have ended.
    DisplayPlayer_ = displayPlayer;
    Actions_ = actions;
    GameMode_ = options.GameMode;
    TipoAmizade_ = options.TipoAmizade;

    const BaseScene& screen = *actions.Screen;
    const Handle<IAudioManager> audio = screen.GetManager<IAudioManager>();
    AddButtonLoadingController_->Init(screen.GetService<Service::IQuilloAnalyticsService>(), audio);
    PlayerProfileController_->Init(displayPlayer, screen.GetService<Service::IImageFetcherService>(),
                                   /*hideNameIfMissing*/ true, /*showCreatorBadge*/ true);
    FriendCardView_->Setup(options.IsFriend, options.ShowGameMode, ToViewState(GameMode_), options.IsFacebookFriend);
    AddButton_->SetActive(!options.IsFriend);
    AddButton_->Init(Bind(this, &SearchableFriendCardController::AddFriend), audio);
    ProfileButton_->Init(Bind(this, [this] { Actions_.ShowProfile(DisplayPlayer_, TipoAmizade_); }), audio);
    ChallengeButton_->Init(Bind(this, &SearchableFriendCardController::ChallangePlayer), audio);
    return this;
}

Task<> SearchableFriendCardController::AddFriend() {
    // A newer search may destroy this row at any time; the player is still told of a failure, and can still retry.
    const Ref<BaseScene> screen = Actions_.Screen.Lock();
    // Declared outside the branch so that the spinner lasts through the request. A row that is
    // already destroyed, as on a late retry, sends the request without touching its widgets.
    ScopeGuard spinner;
    if (!IsDestroyed()) {
        AddButton_->SetActive(false);
        spinner = screen->GetManager<LoadingManager>()->ShowScoped(AddButtonLoadingController_);
    }
    const FriendActions::AddResult response = co_await Actions_.AddFriend(DisplayPlayer_, TipoAmizade_);
    spinner.Release();
    // An empty answer is tested first, since it must not be dereferenced. Like a success it ends
    // here, with the add button still hidden.
    if (!response || response->Ok) co_return;

    // Holds a strong reference, so that the row's player and actions are still there for a retry
    // after the row has left the screen.
    const auto retry = [self = Ref<SearchableFriendCardController>(this)] { return self->AddFriend(); };
    co_await Engine::OfferRetry(*screen, *response, retry, Bind(this, [this] { AddButton_->SetActive(true); }));
}

void SearchableFriendCardController::UpdateGameMode(Domain::GameMode gameMode) {
    // ChallangePlayer() reads this field when it is clicked: after a change to Zen the next
    // challenge is a zen one. Changing only the view would leave the button on the old mode.
    GameMode_ = gameMode;
    FriendCardView_->ChangeGameMode(ToViewState(gameMode));
}

// The arguments are taken by value because the coroutine uses them after it has been suspended,
// when a caller's references could be gone.
Task<> LookUpPlayer(Ref<BaseScene> screen, Ref<Domain::IDisplayPlayer> displayPlayer,
                    Action<Ref<Domain::PlayerResumo>> onFound) {
    screen->GetManager<IAudioManager>()->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
    auto loading = screen->GetManager<LoadingManager>()->ShowScoped();
    const auto response =
        co_await screen->GetService<Service::ISocialService>()->GetPlayerFromDisplayPlayer(displayPlayer);
    // Released by hand, as the overlay would otherwise last until the coroutine ends, behind the
    // alerts below.
    loading.Release();
    if (screen->IsDestroyed()) co_return;

    if (!response.Ok) {
        // A retry is a whole new lookup, with its own sound, overlay and checks, so it can fail
        // and be offered again.
        const auto retry = [scene = screen.Get(), displayPlayer, onFound] {
            return LookUpPlayer(scene, displayPlayer, onFound);
        };
        co_await Engine::OfferRetry(*screen, response, Bind(screen, retry));
    } else if (!response.Data) {
        // The request itself succeeded, so a missing player gets a notice and no retry.
        co_await screen->GetManager<Tamsel::Engine::AlertManager>()
            ->Create<Engine::PlayerNotFoundAlertController>()
            ->Show(nullptr);
    } else {
        onFound(response.Data);
    }
}

}  // namespace Velkor::Quillo::Controller
