#pragma once

#include <string>
#include "quillo/service/gameplay/i_countdown_game_service.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class Hint;
class Marathon;
class MarathonAnalytics;
class MarathonPartida;
class MarathonPartidaResultado;
class MarathonPartidaResultadoResumo;
class MarathonResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Runs the marathon: its event, and the player's run from the first word to the prize.
class IMarathonService : public ICountdownGameService, public virtual IBootable {
public:
    virtual bool PossuiMarathonResumo() const = 0;
    virtual Ref<Domain::MarathonResumo> MarathonResumo() const = 0;
    /// The event as it was last loaded.
    virtual Ref<Domain::Marathon> Marathon() const = 0;
    /// The run in progress.
    virtual Ref<Domain::MarathonPartida> Partida() const = 0;

    /// Starts loading the summary without waiting for it.
    virtual void MarathonBoot() = 0;
    /// Runs the load again when it has failed.
    virtual Task<ServiceResponse<>> WaitForMarathonBootCallCompletion() = 0;
    // These two ask the server only when what they hold is out of date.
    virtual Task<ServiceResponse<Ref<Domain::MarathonResumo>>> UpdateMarathonResumoIfNeeded() = 0;
    virtual Task<ServiceResponse<Ref<Domain::Marathon>>> GetMarathon() = 0;

    /// Sends an answer, and gives the run as the verdict leaves it.
    virtual Task<ServiceResponse<Ref<Domain::MarathonPartida>>> ValidateRodada(
        std::string resposta, Ref<Domain::MarathonPartida> partida) = 0;
    /// The data is null when there is no hint for the current word.
    virtual Task<ServiceResponse<Ref<Domain::Hint>>> PegarDica(Ref<Domain::MarathonPartida> partida) = 0;
    /// Pays for a skip or a hint, in the currency of the skip.
    virtual Ref<Domain::Despesa> Pular(int currentPowerUpCost) = 0;

    /// Whether the run that has just run out of time can be continued.
    virtual Ref<Domain::MarathonPartidaResultadoResumo> CriaResultado(const Ref<Domain::MarathonPartida>& partida) = 0;
    /// Continues the run after a rewarded video.
    virtual Ref<Domain::MarathonPartida> TentarNovamente() = 0;
    virtual Task<ServiceResponse<Ref<Domain::MarathonPartidaResultado>>> TerminarPartida(
        Ref<Domain::MarathonPartida> partida) = 0;
    virtual Ref<Domain::MarathonAnalytics> CreateAnalyticsData(int bestStreak, int correctAnswers, int totalCategories,
                                                               int skipsUsed) const = 0;
};

}  // namespace Velkor::Quillo::Service
