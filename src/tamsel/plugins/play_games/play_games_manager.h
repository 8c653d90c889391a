/*
 * Declares the Play Games sign-in manager, whose only state of its own is whether it was
 * initialized; the rest is asked of the platform service on each call.
 */
#pragma once

#include "tamsel/plugins/play_games/i_play_games_manager.h"

namespace Velkor::Tamsel::Plugins {

class PlayGamesManager : public IPlayGamesManager {
public:
    bool Supported() const override;
    bool PlayGamesAppInstalled() const override;
    bool PlayGamesConnected() const override;

    void Initialize() override;
    void Login(Action<PlayGamesResponse> onComplete, bool installPlayGames, bool silent) override;
    void GetNewServerAuthCode(Action<std::string> callback) override;
    void Logout() override;

private:
    // Set by Initialize and never cleared, not even by Logout; Login throws while it is false.
    bool Initialized_ = false;
};

}  // namespace Velkor::Tamsel::Plugins
