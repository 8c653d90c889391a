/*
 * Fills the cards for friends and for players from the server, and builds the list of friend
 * cards. Both cards set up the tap first, then the player, the game mode and the entry by index.
 * The list keeps what its cards need from Init, so that UpdateList can rebuild them at any later
 * time without arguments.
 */
#include "quillo/controller/friends/friend_card_controller.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/game_mode/game_mode_setup_controller.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/engine/profile/profile_picture_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/social/i_friends_service.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Engine::IAudioManager;
using Service::IImageFetcherService;

FIELD_TABLE(FriendCardController, (BaseCardController), PlayerProfileController_, GameModeController_);
FIELD_TABLE(PlayerCardController, (BaseCardController), ProfilePicture_, ProfileNameText_, GameModeController_);
// The table names the handles that no code here assigns; the list's other fields are filled by
// Init and UpdateList.
FIELD_TABLE(FriendListController, (Component), FriendsListContent_, CardTemplate_);

namespace {

// Passed with the card's index to ShowWithEntrySound, the same for both kinds of card.
constexpr int AnimatedCards = 6;

}  // namespace

Handle<FriendCardController> FriendCardController::Init(const Ref<IDisplayPlayer>& displayPlayer,
                                                        Action<> startChallange, GameMode gameMode,
                                                        const Ref<IImageFetcherService>& imageFetcherService,
                                                        const Handle<IAudioManager>& audioManager, int index) {
    SetupCard(audioManager, CardType::ProfileCard, std::move(startChallange));
    PlayerProfileController_->Init(displayPlayer, imageFetcherService, /*hideNameIfMissing*/ true,
                                   /*showCreatorBadge*/ false);
    GameModeController_->Init(gameMode);
    ShowWithEntrySound(index, AnimatedCards);
    return this;
}

Handle<PlayerCardController> PlayerCardController::Init(const Ref<PlayerResumo>& oponente,
                                                        Action<Ref<PlayerResumo>> desafiarPlayer,
                                                        const Handle<IAudioManager>& audioManager,
                                                        const Ref<IImageFetcherService>& imageFetcherService,
                                                        GameMode gameMode, int index) {
    // Leaves before SetupCard, so a card without an opponent gets no tap action either. Everything
    // below reads the opponent.
    if (!oponente) return this;
    // The action and the opponent are captured by value, since the tap comes long after the
    // arguments are gone.
    SetupCard(audioManager, CardType::ProfileCard, [desafiarPlayer, oponente] { desafiarPlayer(oponente); });
    ProfilePicture_->Init(Ref<IDisplayPlayer>(oponente), imageFetcherService);
    ProfileNameText_->SetText(oponente->DisplayName());
    GameModeController_->Init(gameMode);
    ShowWithEntrySound(index, AnimatedCards);
    return this;
}

void FriendListController::Init(StartChallangeAction startChallange, GameMode gameMode,
                                const Ref<IImageFetcherService>& imageFetcherService,
                                const Handle<IAudioManager>& audioManager,
                                const Ref<Service::IFriendsService>& friendsService) {
    StartChallange_ = std::move(startChallange);
    GameMode_ = gameMode;
    ImageFetcherService_ = imageFetcherService;
    AudioManager_ = audioManager;
    FriendsService_ = friendsService;
    // Comes last because it reads all the fields set above.
    UpdateList();
}

void FriendListController::UpdateList() {
    // The cards are destroyed while their handles are still held; clearing the vector alone would
    // leave them on screen. Without friends the list ends up empty.
    for (const auto& card : FriendCardControllers_) Destroy(card);
    FriendCardControllers_.clear();
    for (const Ref<Friend>& each : FriendsService_->Friends()) {
        // The player is copied out of the loop's element, which is not there any more at the tap.
        // The mode is read from the field at that moment, not frozen here.
        const auto challenge = [this, player = each->Player] { StartChallange_(player, GameMode_); };
        const auto card = Instantiate(CardTemplate_, FriendsListContent_);
        // The count is taken before the card is added, so the indexes run 0, 1, 2 from the top and
        // begin again at 0 with every rebuild.
        card->Init(each->Player, Bind(this, challenge), GameMode_, ImageFetcherService_.Lock(), AudioManager_,
                   Lists::Count(FriendCardControllers_));
        FriendCardControllers_.push_back(card);
    }
}

}  // namespace Velkor::Quillo::Controller
