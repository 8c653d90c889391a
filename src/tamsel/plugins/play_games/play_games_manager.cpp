/*
 * Signs the player in through the platform's Play Games service and translates its answers into
 * PlayGamesResponse. Initialize has to come before Login, which reports its outcome through the
 * callback but throws at once when its preconditions are not met.
 */
#include "tamsel/plugins/play_games/play_games_manager.h"

#include "platform/i_play_games.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {
namespace {

Ref<Platform::IPlayGames> PlayGames() {
    return Platform::Get<Platform::IPlayGames>();
}

PlayGamesResponse ResponseOf(bool success, const std::string& message) {
    // Tested before the success flag, as a cancelled sign-in would otherwise be reported as
    // Failed.
    if (message == Platform::IPlayGames::CancelledMessage) return {.Result = PlayGamesLoginResult::Cancelled};
    if (!success) return {.Result = PlayGamesLoginResult::Failed};
    // The code and the user id are read only after a successful sign-in; the other results leave
    // both empty.
    return {PlayGamesLoginResult::Success, PlayGames()->ServerAuthCode(), PlayGames()->UserId()};
}

}  // namespace

bool PlayGamesManager::Supported() const {
    return PlayGames()->IsSupported();
}

bool PlayGamesManager::PlayGamesAppInstalled() const {
    return PlayGames()->IsAvailable();
}

bool PlayGamesManager::PlayGamesConnected() const {
    return PlayGames()->IsAuthenticated();
}

void PlayGamesManager::Initialize() {
    Initialized_ = true;
    PlayGames()->Activate();
}

void PlayGamesManager::Login(Action<PlayGamesResponse> onComplete, bool installPlayGames, bool silent) {
    if (!Initialized_) throw InvalidOperationError("Login executado antes do Manager ser inicializado.");
    // Without the app, Login goes ahead only if the caller allows it to be installed.
    if (!PlayGamesAppInstalled() && !installPlayGames) {
        throw PlayGamesNaoInstaladoException(
            "Nao é possivel fazer login sem ter instalado o PlayGamesApp. Faça a validação pela variável "
            "PlayGamesAppInstalled.");
    }
    // The callback captures onComplete and not the manager, so it does not depend on the manager
    // still existing when the answer comes.
    PlayGames()->Authenticate(
        silent, [onComplete](bool success, const std::string& message) { onComplete(ResponseOf(success, message)); });
}

void PlayGamesManager::GetNewServerAuthCode(Action<std::string> callback) {
    PlayGames()->GetAnotherServerAuthCode(std::move(callback));
}

void PlayGamesManager::Logout() {
    PlayGames()->SignOut();
}

}  // namespace Velkor::Tamsel::Plugins
