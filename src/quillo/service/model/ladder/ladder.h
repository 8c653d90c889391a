#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillo/domain/ladder/ladder.h"
#include "quillo/service/model/ladder/step.h"

namespace Velkor::Quillo::Domain {
class NotificationTracker;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct Custo;

/// What a ladder and its summary share.
struct BaseLadder : IApiModel {
    REFLECTED(BaseLadder);

    Guid Id;
    Guid PlayerLadder;
    std::optional<std::string> Titulo;
    int TotalSteps = 0;
    int TotalRodadas = 0;
    TimeSpan TempoRestante;
    TimeSpan Cooldown;
};

/// The answer of ladder/get.
struct Ladder : BaseLadder {
    REFLECTED(Ladder);
    /// Only the ladder's summary tells whether it is complete.
    Ref<Domain::Ladder> ToDomain(bool completa) const;

    ModelList<Step> Steps;
    Ref<Response::Custo> Custo;
};

/// A running ladder in the list.
struct LadderResumo : BaseLadder {
    REFLECTED(LadderResumo);
    Ref<Domain::LadderResumo> ToDomain(bool shouldShowNotification) const;

    Ref<StepResumo> Step;
    bool Completa = false;
    bool Iniciada = false;
};

/// The answer of ladder/list.
struct LadderResumoList : IApiModel {
    REFLECTED(LadderResumoList);
    /// Marks the ladders that the player has not opened.
    std::vector<Ref<Domain::LadderResumo>> ToDomain(const Ref<Domain::NotificationTracker>& notificationTracker) const;

    ModelList<LadderResumo> Ladders;
};

/// A ladder that has not opened yet.
struct LadderAgendada : IApiModel {
    REFLECTED(LadderAgendada);
    Ref<Domain::LadderAgendada> ToDomain() const;

    Guid Id;
    std::string Title;
    std::string Body;
    std::string ImageUrl;
    TimeSpan Cooldown;
};

/// The answer of ladder/ListAgendadas.
struct LadderAgendadaList : IApiModel {
    REFLECTED(LadderAgendadaList);
    std::vector<Ref<Domain::LadderAgendada>> ToDomain() const;

    ModelList<LadderAgendada> LaddersAgendadas;
};

}  // namespace Velkor::Quillo::Service::Model::Response
