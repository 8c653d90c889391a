#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/desktop/simulated_phone.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/service_types.h"
#include "server/local_server.h"
#include "support/service/tracker_fixture.h"
#include "support/tamsel/service_bench.h"

namespace Velkor::Quillo::Service {

/// The game without its screens: the real services, booted on the real store against the real local server.
class GameBench : public testing::Test {
protected:
    static constexpr auto Origin = Domain::SceneAnalyticsIdentifier::Home;
    static constexpr auto Kind = Domain::TipoPartidaAnalyticsIdentifier::HomeRandomMatch;

    /// Registers a player of that level and boots.
    void Start(int level);
    /// Boots again on the same store and account.
    void Restart();

    template <class Interface>
    Ref<Interface> Get() const {
        return Bench.App->GetService<Interface>();
    }
    /// The data of an operation that must succeed.
    template <class T>
    T Data(const Task<ServiceResponse<T>>& operation) {
        const auto response = Bench.Await(operation);
        if (!response.Ok) throw InvalidOperationError("The operation failed: " + response.Msg);
        if constexpr (!std::is_void_v<T>) return response.Data;
    }
    template <class T>
    bool Fails(const Task<ServiceResponse<T>>& operation) {
        return !Bench.Await(operation).Ok;
    }

    /// Runs one of the server's switches, and gives its answer.
    std::string Switch(const std::string& line);
    /// Whether the server has been called there, with these texts in the body, since the boot or the last `forget`.
    bool Called(const std::string& route, std::vector<std::string> texts = {});
    /// The names of the analytics events since the boot or the last call.
    std::vector<std::string> Tracked();

    Ref<Domain::PlayerLocal> Player() const;
    Ref<Domain::Config> Config() const;
    Ref<Domain::ILanguage> Language(const std::string& code = "en") const;
    /// Gives every category of the prepared round its right answer.
    static void AnswerRound(const Domain::Partida& partida);
    void ExpectWalletInStepWithServer();

    Velkor::Server::LocalServer Server{{.Seed = 1}};
    Testing::ServiceBench Bench{Server.BaseUrl()};
    Ref<Platform::SimulatedPhone> Phone = New<Platform::SimulatedPhone>(Bench.Folder.Path());

private:
    void AddPluginServices();
    void AddServices();
    void Boot();

    Ref<RecordingSink> Sink_ = New<RecordingSink>();
};

}  // namespace Velkor::Quillo::Service
