#pragma once

#include "quillo/view/game_mode/game_mode_views.h"

namespace Velkor::Quillo::View {

/// The badges and the add button of a player's row.
class FriendCardView : public Component {
    REFLECTED(FriendCardView);

public:
    void Setup(bool isFriend, bool showGameMode, GameMode gameMode, bool fromFacebook);
    void ChangeGameMode(GameMode gameMode) { GameModeSetup_->SetupGameMode(gameMode); }

private:
    Handle<GameObject> AddFriendButton_;
    Handle<GameObject> FacebookBadge_;
    Handle<GameModeSetupView> GameModeSetup_;
    Handle<GameObject> GameModeBadge_;
};

}  // namespace Velkor::Quillo::View
