/*
 * Three components for a friends page: a code display that copies to the clipboard, a switch
 * between two game modes, and a list of friend cards built from the friends service. The list
 * takes the mode for its cards from the switch, by reading it when it builds them and through a
 * callback when the player changes it. On each component Init has to come first, because it stores
 * the service, the callback or the actions that the other methods use.
 */
#include "quillo/controller/friends/friends_page_controllers.h"

#include "base/field_table.h"
#include "engine/window/window.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/view/widgets/toggle_view.h"

namespace Velkor::Quillo::Controller {

using Domain::GameMode;
using Engine::IAudioManager;

namespace {
constexpr float CopyFeedbackSeconds = 0.75f;
}

FIELD_TABLE(PlayerIdController, (Component), IdText_, CopyIdButton_, FeedBackText_);
FIELD_TABLE(GameModeSelectorController, (Component), ButtonController_, GameModeToggleView_);
FIELD_TABLE(SearchableFriendListController, (Component), FriendList_, NoFriends_, FriendsListContent_, CardTemplate_,
            GameModeSelectorController_);

Handle<PlayerIdController> PlayerIdController::Init(const Handle<IAudioManager>& audioManager,
                                                    const Ref<Service::IAccountService>& accountService) {
    AccountService_ = accountService;
    IdText_->SetText(Code());
    FeedBackText_->SetActive(false);
    CopyIdButton_->Init(Bind(this, &PlayerIdController::OnCopiarCodigoClick), audioManager);
    return this;
}

// Read from the profile at each call, so a click copies the code as it is then, while the label
// keeps the text that Init gave it.
std::string PlayerIdController::Code() const {
    return AccountService_->PlayerLocal()->Profile->Codigo;
}

void PlayerIdController::OnCopiarCodigoClick() {
    Clipboard::SetText(Code());
    FeedBackText_->SetActive(true);
    CallAfter(CopyFeedbackSeconds, [this] { FeedBackText_->SetActive(false); });
}

Handle<GameModeSelectorController> GameModeSelectorController::Init(Action<GameMode> onSelectionChange,
                                                                    const Handle<IAudioManager>& audioManager) {
    // The view and CurrentSelection_ are set together so that they agree from the start. The
    // callback does not run for this first state; an owner reads it with CurrentSelection().
    OnSelectionChange_ = std::move(onSelectionChange);
    CurrentSelection_ = GameMode::Classic;
    GameModeToggleView_->ChangeToClassic();
    ButtonController_->Init(Bind(this, &GameModeSelectorController::ToggleCurrentSelector), audioManager);
    ButtonController_->SetInteractable(true);
    return this;
}

void GameModeSelectorController::ToggleCurrentSelector() {
    if (CurrentSelection_ == GameMode::Zen) {
        CurrentSelection_ = GameMode::Classic;
        GameModeToggleView_->ChangeToClassic();
    } else {
        CurrentSelection_ = GameMode::Zen;
        GameModeToggleView_->ChangeToZen();
    }
    // Called after the new mode is stored, so a listener that asks CurrentSelection() gets the
    // same answer as its argument.
    OnSelectionChange_(CurrentSelection_);
}

Handle<SearchableFriendListController> SearchableFriendListController::Init(const FriendActions& actions,
                                                                            bool isZenUnlocked) {
    Actions_ = actions;
    IsZenUnlocked_ = isZenUnlocked;
    // The selector is settled before UpdateList(), which reads its selection. When zen is locked
    // its Init is skipped, and CurrentSelection() stays at the Classic it was declared with.
    if (IsZenUnlocked_) {
        GameModeSelectorController_->Init(Bind(this, &SearchableFriendListController::UpdateGameMode),
                                          actions.Screen->GetManager<IAudioManager>());
    } else {
        GameModeSelectorController_->SetActive(false);
    }
    UpdateList();
    return this;
}

void SearchableFriendListController::UpdateList() {
    const auto friends = Actions_.Screen->GetService<Service::IFriendsService>()->Friends();
    NoFriends_->SetActive(friends.empty());
    FriendList_->SetActive(!friends.empty());
    // The exchange empties the member before the first card is destroyed, so the list holds no
    // dead cards while the new ones are built.
    for (const auto& card : std::exchange(FriendCardControllers_, {})) Destroy(card);

    for (const auto& entry : friends) {
        // One Facebook entry among a friend's types is enough, whatever else the state contains;
        // it decides both the origin and the flag below.
        const bool fromFacebook = entry->State->ContainsType(Domain::AmizadeType::Facebook);
        const SearchableFriendCardController::Options options{
            .TipoAmizade = fromFacebook ? FriendActions::Origin::Facebook : FriendActions::Origin::Unknown,
            .IsFriend = true,
            .IsFacebookFriend = fromFacebook,
            .ShowGameMode = true,
            .GameMode = GameModeSelectorController_->CurrentSelection(),
        };
        FriendCardControllers_.push_back(
            Instantiate(CardTemplate_, FriendsListContent_)->Init(entry->Player, Actions_, options));
    }
}

void SearchableFriendListController::UpdateGameMode(GameMode gameMode) {
    // The cards change in place, without a new list. Cards built later get the mode from the
    // selector.
    for (const auto& card : FriendCardControllers_) card->UpdateGameMode(gameMode);
}

}  // namespace Velkor::Quillo::Controller
