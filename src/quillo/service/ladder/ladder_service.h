/*
 * Answers questions about ladders from memory, and leaves loading and play to methods that return
 * tasks. Memory holds ladders in two forms: lists of summaries and scheduled ladders, which the
 * inline getters hand out without a request, and a map of full ladders by Guid. A flag that other
 * code sets through SetShouldUpdateAfterMatch is kept beside them.
 */
#pragma once

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "quillo/service/awaiter.h"
#include "quillo/service/game_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/model/ladder/ladder.h"

namespace Velkor::Quillo::Service {

/// Holds the summaries of the ladders, and in full those that have been loaded.
class LadderService : public GameService, public virtual ILadderService {
public:
    using GameService::GameService;

    // Gives a reference to the member, not a copy, so a caller that holds on to it sees later
    // changes to the list.
    const std::vector<Ref<Domain::LadderResumo>>& Ladders() const override { return Ladders_; }
    const std::vector<Ref<Domain::LadderAgendada>>& LaddersAgendadas() const override { return LaddersAgendadas_; }
    // Derived from the home card's summary instead of being stored, so the two answers cannot
    // disagree.
    bool PossuiLadderAtiva() const override { return HomeCardLadderResumo() != nullptr; }
    int LadderNaoIniciadas() const override;
    Ref<Domain::LadderResumo> HomeCardLadderResumo() const override;
    void SetShouldUpdateAfterMatch(bool shouldUpdate) override { ShouldUpdateAfterMatch_ = shouldUpdate; }
    void GetLadderList() override;
    Task<ServiceResponse<>> WaitForGetLadderListCallCompletion() override;
    ListTask TryUpdateLadderList() override;
    ListTask UpdateLadderList() override;
    Task<> GetAndUpdateLadderAgendadasList() override;
    Task<ServiceResponse<std::vector<Ref<Domain::Ladder>>>> GetLaddersParaHome() override;
    Task<ServiceResponse<Ref<Domain::Ladder>>> GetLadder(Ref<Domain::LadderIdentificavel> ladder,
                                                         bool recomecar) override;
    PartidaTask GetPartidaLadder(Ref<Domain::Ladder> ladder, Ref<Domain::Despesa> despesa,
                                 Domain::SceneAnalyticsIdentifier origin,
                                 Domain::TipoPartidaAnalyticsIdentifier tipoPartida) override;
    PartidaTask TerminarRodadaLadder(Ref<Domain::PartidaLadder> partida) override;
    Ref<Domain::LadderRoundInfo> GetRoundInfo(const Ref<Domain::PartidaLadder>& partida) const override;

private:
    /// Deciding uses up the reasons that count only once.
    bool ShouldUpdate();
    Task<ApiResponse<Model::Response::Ladder>> RequestLadder(const Domain::LadderIdentificavel& ladder,
                                                             bool recomecar) const;
    /// Keeps a ladder that has just been loaded, which from then on counts as opened.
    void Keep(const Ref<Domain::Ladder>& ladder);
    void UpdateLadderResumos(const Ref<Domain::Ladder>& ladder);
    Ref<Domain::LadderResumo> FindResumo(const Guid& id) const;

    std::vector<Ref<Domain::LadderResumo>> Ladders_;
    std::vector<Ref<Domain::LadderAgendada>> LaddersAgendadas_;
    Awaiter<std::vector<Ref<Domain::LadderResumo>>> LadderListAwaiter_;
    DateTime LastLadderUpdate_;
    // One entry per Guid, so a ladder stored under an id that is already present takes the place
    // of the earlier one.
    OrderedMap<Guid, Ref<Domain::Ladder>> HomeCardLadders_;
    // Starts false. The setter overwrites it, so a later call with false withdraws an earlier
    // true.
    bool ShouldUpdateAfterMatch_ = false;
};

}  // namespace Velkor::Quillo::Service
