#pragma once

#include <string>

#include "quillo/service/gameplay/i_countdown_game_service.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class ConsensusPartida;
class ConsensusPartidaResultado;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Runs the consensus mode: draws each match's category and letter, and has the server judge the guesses.
class IConsensusService : public ICountdownGameService, public virtual IBootable {
public:
    /// The match that was started last.
    virtual Ref<Domain::ConsensusPartida> Partida() const = 0;
    /// Leaves the verdict in the match's RespostaAtual; revealing the word and taking energy are the caller's.
    virtual Task<ServiceResponse<Ref<Domain::ConsensusPartida>>> ValidateAnswer(
        std::string resposta, Ref<Domain::ConsensusPartida> partida) = 0;
    virtual Task<ServiceResponse<Ref<Domain::ConsensusPartidaResultado>>> TerminarPartida(
        Ref<Domain::ConsensusPartida> partida) = 0;
};

}  // namespace Velkor::Quillo::Service
