#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "platform/desktop/simulated_phone.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/social/i_social_service.h"
#include "server/local_server.h"
#include "support/service/tracker_fixture.h"

namespace Velkor::Quillo::Service {

/// The account, social and shop services with their plug-ins, on a simulated phone and against the local server.
class AccountBench : public testing::Test {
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
    /// Runs one of the server's switches, and gives its answer.
    std::string Switch(const std::string& line);
    /// Whether the server has been called there, with these texts in the body, since the last `forget`.
    bool Called(const std::string& route, std::vector<std::string> texts = {});
    /// The names of the analytics events since the last call.
    std::vector<std::string> Tracked();

    template <class Interface>
    Ref<Interface> Get() const {
        return Bench.App->GetService<Interface>();
    }
    /// The data of an operation that must succeed.
    template <class T>
    T Data(const Task<ServiceResponse<T>>& operation) {
        const auto response = Bench.Await(operation);
        if (!response.Ok) throw InvalidOperationError("The operation failed: " + response.SupportCode->Code());
        if constexpr (!std::is_void_v<T>) return response.Data;
    }

    Ref<ISocialService> Social() const { return Get<ISocialService>(); }
    Ref<Domain::PlayerLocal> Player() const { return Get<IAccountService>()->PlayerLocal(); }
    void Settle() { Bench.RunFor(TimeSpan::FromMilliseconds(200)); }

    Velkor::Server::LocalServer Server{{.Seed = 1}};
    Testing::ServiceBench Bench{Server.BaseUrl()};
    Ref<Platform::SimulatedPhone> Phone;
    Ref<RecordingSink> Sink = New<RecordingSink>();

private:
    void AddServices();

    std::map<std::string, std::string> Switches_;
};

}  // namespace Velkor::Quillo::Service
