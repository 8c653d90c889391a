#pragma once

#include <vector>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class SceneAnalyticsIdentifier : int;
enum class TipoPartidaAnalyticsIdentifier : int;
class Despesa;
class Ladder;
class LadderAgendada;
class LadderIdentificavel;
class LadderResumo;
class LadderRoundInfo;
class PartidaLadder;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Keeps the open and the announced ladders, and plays their rounds.
class ILadderService : public virtual IService, public virtual IBootable {
public:
    using ListTask = Task<ServiceResponse<std::vector<Ref<Domain::LadderResumo>>>>;
    using PartidaTask = Task<ServiceResponse<Ref<Domain::PartidaLadder>>>;

    virtual const std::vector<Ref<Domain::LadderResumo>>& Ladders() const = 0;
    virtual const std::vector<Ref<Domain::LadderAgendada>>& LaddersAgendadas() const = 0;
    virtual bool PossuiLadderAtiva() const = 0;
    /// How many ladders the player has not opened yet.
    virtual int LadderNaoIniciadas() const = 0;
    /// The first ladder that has time left, or null.
    virtual Ref<Domain::LadderResumo> HomeCardLadderResumo() const = 0;
    /// Makes the next TryUpdateLadderList ask the server.
    virtual void SetShouldUpdateAfterMatch(bool shouldUpdate) = 0;

    /// Starts loading the list without waiting for it.
    virtual void GetLadderList() = 0;
    /// Runs the load again when it has failed.
    virtual Task<ServiceResponse<>> WaitForGetLadderListCallCompletion() = 0;
    /// Asks the server only when the list is out of date.
    virtual ListTask TryUpdateLadderList() = 0;
    virtual ListTask UpdateLadderList() = 0;
    /// A failure is silent.
    virtual Task<> GetAndUpdateLadderAgendadasList() = 0;

    /// Every listed ladder in full; only those that are not held, or have ended, are loaded.
    virtual Task<ServiceResponse<std::vector<Ref<Domain::Ladder>>>> GetLaddersParaHome() = 0;
    virtual Task<ServiceResponse<Ref<Domain::Ladder>>> GetLadder(Ref<Domain::LadderIdentificavel> ladder,
                                                                 bool recomecar) = 0;
    /// Starts an attempt. After a failure the spending is the caller's to undo.
    virtual PartidaTask GetPartidaLadder(Ref<Domain::Ladder> ladder, Ref<Domain::Despesa> despesa,
                                         Domain::SceneAnalyticsIdentifier origin,
                                         Domain::TipoPartidaAnalyticsIdentifier tipoPartida) = 0;
    /// Sends the round that was played, and gives the match that replaces this one.
    virtual PartidaTask TerminarRodadaLadder(Ref<Domain::PartidaLadder> partida) = 0;
    virtual Ref<Domain::LadderRoundInfo> GetRoundInfo(const Ref<Domain::PartidaLadder>& partida) const = 0;
};

}  // namespace Velkor::Quillo::Service
