#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "platform/desktop/simulated_phone.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/social/i_social_service.h"
#include "support/service/server_bench.h"

namespace Velkor::Quillo::Service {

/// The account, social and shop services with their plug-ins, on a simulated phone and against the local server.
class AccountBench : public ServerBench {
protected:
    ~AccountBench() override;

    /// Kills the game if it runs, and starts it again as far as the social plug-ins.
    void Launch();
    /// Launches, logs in and loads the configuration.
    void Boot();
    /// Deletes the game's data, as a new installation would.
    void Wipe();

    /// Sets a switch of the phone, for later launches too.
    void Set(const std::string& name, const std::string& position);
    void Device(const std::string& line);

    Ref<ISocialService> Social() const { return Get<ISocialService>(); }
    Ref<Domain::PlayerLocal> Player() const { return Get<IAccountService>()->PlayerLocal(); }
    void Settle() { Bench.RunFor(TimeSpan::FromMilliseconds(200)); }

    Ref<Platform::SimulatedPhone> Phone;

private:
    void AddServices();

    std::map<std::string, std::string> Switches_;
};

}  // namespace Velkor::Quillo::Service
