#include "quillo/service/model/ladder/step.h"

#include "base/field_table.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

using Domain::RodadaType;

FIELD_TABLE(ChallengerResumo, (), Id, AvatarThumbUrl, AvatarFullUrl);
FIELD_TABLE(Challenger, (ChallengerResumo), Nome, NomeCompleto, Descricao, Dificuldade);
FIELD_TABLE(LadderRodada, (), Numero, Status, Premiacao);
FIELD_TABLE(BaseStep, (), Status, Numero);
FIELD_TABLE(StepResumo, (BaseStep), Challenger, RodadaAtual);
FIELD_TABLE(Step, (BaseStep), Challenger, Rodadas);

Ref<Domain::ChallengerResumo> ChallengerResumo::ToDomain() const {
    return New<Domain::ChallengerResumo>(Id, AvatarThumbUrl, AvatarFullUrl);
}

Ref<Domain::Challenger> Challenger::ToDomain() const {
    return New<Domain::Challenger>(Id, Required(Nome, "nome"), Required(NomeCompleto, "nomeCompleto"),
                                   Required(Descricao, "descricao"), Dificuldade, AvatarThumbUrl, AvatarFullUrl);
}

Ref<Domain::RodadaLadder> LadderRodada::ToDomain(RodadaType tipo) const {
    return New<Domain::RodadaLadder>(Numero, Status, Premiacao->ToDomain(), tipo);
}

Ref<Domain::StepResumo> StepResumo::ToDomain() const {
    return New<Domain::StepResumo>(Challenger->ToDomain(), Status, Numero, RodadaAtual);
}

Ref<Domain::Step> Step::ToDomain(bool ultimoStep) const {
    const RodadaType finalType = ultimoStep ? RodadaType::RodadaFinalLadder : RodadaType::RodadaFinalChallenger;
    auto rodadas = Lists::Select(Required(Rodadas, "rodadas"), [&](const Ref<LadderRodada>& rodada) {
        return rodada->ToDomain(rodada == Rodadas->back() ? finalType : RodadaType::RodadaNormal);
    });
    return New<Domain::Step>(Challenger->ToDomain(), Status, Numero, ultimoStep, std::move(rodadas));
}

}  // namespace Velkor::Quillo::Service::Model::Response
