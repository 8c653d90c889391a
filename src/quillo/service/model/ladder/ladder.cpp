#include "quillo/service/model/ladder/ladder.h"

#include "base/field_table.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/service/model/custo/custo.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(BaseLadder, (), Id, PlayerLadder, Titulo, TotalSteps, TotalRodadas, TempoRestante, Cooldown);
FIELD_TABLE(Ladder, (BaseLadder), Steps, Custo);
FIELD_TABLE(LadderResumo, (BaseLadder), Step, Completa, Iniciada);
FIELD_TABLE(LadderResumoList, (), Ladders);
FIELD_TABLE(LadderAgendada, (), Id, Title, Body, ImageUrl, Cooldown);
FIELD_TABLE(LadderAgendadaList, (), LaddersAgendadas);

Ref<Domain::Ladder> Ladder::ToDomain(bool completa) const {
    auto steps = Lists::Select(Required(Steps, "steps"),
                               [&](const Ref<Step>& step) { return step->ToDomain(step == Steps->back()); });
    return New<Domain::Ladder>(Id, PlayerLadder, Required(Titulo, "titulo"), TotalSteps, TotalRodadas, TempoRestante,
                               std::move(steps), Custo->ToDomain(), Cooldown, completa);
}

Ref<Domain::LadderResumo> LadderResumo::ToDomain(bool shouldShowNotification) const {
    return New<Domain::LadderResumo>(Id, PlayerLadder, Step->ToDomain(), Completa, Required(Titulo, "titulo"),
                                     TotalSteps, TotalRodadas, TempoRestante, Cooldown, Iniciada,
                                     shouldShowNotification);
}

std::vector<Ref<Domain::LadderResumo>> LadderResumoList::ToDomain(
    const Ref<Domain::NotificationTracker>& notificationTracker) const {
    return Lists::Select(Required(Ladders, "ladders"), [&](const Ref<LadderResumo>& ladder) {
        return ladder->ToDomain(!Lists::Contains(notificationTracker->LaddersAbertas, ladder->Id));
    });
}

Ref<Domain::LadderAgendada> LadderAgendada::ToDomain() const {
    return New<Domain::LadderAgendada>(Id, Title, Body, ImageUrl, Cooldown);
}

std::vector<Ref<Domain::LadderAgendada>> LadderAgendadaList::ToDomain() const {
    return ToDomainList(LaddersAgendadas);
}

}  // namespace Velkor::Quillo::Service::Model::Response
