/*
 * Sets up a player's row by switching its parts on or off. The game mode is passed on even when
 * its badge is hidden, and ChangeGameMode can replace it later without touching the flags.
 */
#include "quillo/view/friends/friend_card_view.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(FriendCardView, (Component), AddFriendButton_, FacebookBadge_, GameModeSetup_, GameModeBadge_);

void FriendCardView::Setup(bool isFriend, bool showGameMode, GameMode gameMode, bool fromFacebook) {
    AddFriendButton_->SetActive(!isFriend);
    FacebookBadge_->SetActive(fromFacebook);
    GameModeBadge_->SetActive(showGameMode);
    ChangeGameMode(gameMode);
}

}  // namespace Velkor::Quillo::View
