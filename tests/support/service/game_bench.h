#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/desktop/simulated_phone.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/service_types.h"
#include "support/service/server_bench.h"

namespace Velkor::Quillo::Service {

/// The game without its screens: the real services, booted on the real store against the real local server.
class GameBench : public ServerBench {
protected:
    static constexpr auto Origin = Domain::SceneAnalyticsIdentifier::Home;
    static constexpr auto Kind = Domain::TipoPartidaAnalyticsIdentifier::HomeRandomMatch;

    /// Registers a player of that level and boots.
    void Start(int level);
    /// Boots again on the same store and account.
    void Restart();

    Ref<Domain::PlayerLocal> Player() const;
    Ref<Domain::Config> Config() const;
    Ref<Domain::ILanguage> Language(const std::string& code = "en") const;
    /// Gives every category of the prepared round its right answer.
    static void AnswerRound(const Domain::Partida& partida);
    void ExpectWalletInStepWithServer();

    Ref<Platform::SimulatedPhone> Phone = New<Platform::SimulatedPhone>(Bench.Folder.Path());

private:
    void AddPluginServices();
    void AddServices();
    void Boot();
};

}  // namespace Velkor::Quillo::Service
