#pragma once

#include <optional>
#include <string>

#include "quillo/domain/ladder/step.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

struct Premiacao;

/// A challenger's face.
struct ChallengerResumo : IApiModel {
    REFLECTED(ChallengerResumo);
    Ref<Domain::ChallengerResumo> ToDomain() const;

    Guid Id;
    std::string AvatarThumbUrl;
    std::string AvatarFullUrl;
};

/// A challenger in full.
struct Challenger : ChallengerResumo {
    REFLECTED(Challenger);
    Ref<Domain::Challenger> ToDomain() const;

    std::optional<std::string> Nome;
    std::optional<std::string> NomeCompleto;
    std::optional<std::string> Descricao;
    int Dificuldade = 0;
};

/// One round of a step.
struct LadderRodada : IApiModel {
    REFLECTED(LadderRodada);
    Ref<Domain::RodadaLadder> ToDomain(Domain::RodadaType tipo) const;

    int Numero = 0;
    Domain::LadderRodadaStatus Status{};
    Ref<Response::Premiacao> Premiacao;
};

/// What a step and its summary share.
struct BaseStep : IApiModel {
    REFLECTED(BaseStep);

    Domain::LadderStepStatus Status{};
    int Numero = 0;
};

/// The step that the player has reached.
struct StepResumo : BaseStep {
    REFLECTED(StepResumo);
    Ref<Domain::StepResumo> ToDomain() const;

    Ref<ChallengerResumo> Challenger;
    int RodadaAtual = 0;
};

/// A step with all of its rounds.
struct Step : BaseStep {
    REFLECTED(Step);
    Ref<Domain::Step> ToDomain(bool ultimoStep) const;

    Ref<Response::Challenger> Challenger;
    ModelList<LadderRodada> Rodadas;
};

}  // namespace Velkor::Quillo::Service::Model::Response
