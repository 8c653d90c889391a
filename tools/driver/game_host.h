#pragma once

#include <memory>

#include "driver/host.h"
#include "engine/scene/scene.h"
#include "server/local_server.h"

namespace Velkor::Drive {

/// Boots Quillo, against a local server of its own unless the options name another.
class GameHost : public IHost {
public:
    explicit GameHost(Options options) : Options_(std::move(options)) {}

    void StartGame() override;
    bool IsStarting() const override { return Boot_ && !Boot_->IsDone(); }
    bool IsWithholdingAnswers() const override { return Server_ && Server_->HeldCalls() > 0; }

    /// Starts the server if it has never run. Throws CommandError while it is stopped, or when it is not ours.
    Server::LocalServer& GetServer();
    /// Works a switch of our server, or of the one that the options name if it takes them over HTTP.
    Server::CommandResult Command(const std::vector<std::string>& words);
    /// On the port and with the accounts that it had before, its switches acting on the same player.
    void StartServer();
    void StopServer();

private:
    Options Options_;
    std::unique_ptr<Server::LocalServer> Server_;
    Ref<SceneLoad> Boot_;
    int Port_ = 0;
    Guid Player_;  ///< Whom the stopped server's switches acted on.
};

}  // namespace Velkor::Drive
