#include "driver/game_host.h"

#include "base/errors.h"

#include "driver/script.h"
#include "engine/assets/assets.h"
#include "engine/scene/stage.h"
#include "platform/desktop/simulated_phone.h"

namespace Velkor::Drive {
namespace {

const bool Registered = RegisterHost([](const Options& options) { return New<GameHost>(options); });

}  // namespace

void GameHost::StartGame() {
    if (Options_.Server.empty() && Port_ == 0) StartServer();
    Assets::PrefetchDocuments();
    // Nothing is on the screen yet to lend its frames, so the first scene is built over frames of its own.
    Boot_ = Assets::LoadSceneOnceBuilt("Bootstrapper");
}

Server::LocalServer& GameHost::GetServer() {
    if (Port_ == 0) StartServer();
    if (!Server_) throw CommandError("the server is stopped");
    return *Server_;
}

Server::CommandResult GameHost::Command(const std::vector<std::string>& words) {
    if (Options_.Server.empty()) return GetServer().Command(words);
    try {
        return Server::LocalServer::Command(Options_.Server, words);
    } catch (const IoError& error) {
        throw CommandError(std::string("the server is not the driver's own: ") + error.what());
    }
}

void GameHost::StartServer() {
    if (!Options_.Server.empty()) throw CommandError("the server is not the driver's own");
    if (Server_) return;
    Server_ = std::make_unique<Server::LocalServer>(Server::ServerOptions{
        .Port = Port_, .DataFolder = Options_.Data / "server", .Seed = Options_.Seed, .Player = Player_});
    Port_ = Server_->Port();
    Platform::SimulatedPhone::Current().SetServerUrl(Server_->BaseUrl());
}

void GameHost::StopServer() {
    // The game may make no call for a long while after the start, and the switches must not lose the player.
    Player_ = GetServer().Player();
    Server_.reset();
}

}  // namespace Velkor::Drive
