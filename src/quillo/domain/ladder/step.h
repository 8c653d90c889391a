#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/guid.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class Premiacao;

NAMED_ENUM(LadderStepStatus, Unknown = -1, Finalizado = 0, Atual, Bloqueado);
NAMED_ENUM(LadderRodadaStatus, Unknown = -1, Finalizado = 0, Atual, Bloqueado);
NAMED_ENUM(RodadaType, Unknown = 0, RodadaNormal, RodadaFinalChallenger, RodadaFinalLadder);

/// The face of the character who guards a step.
class ChallengerResumo {
public:
    ChallengerResumo(Guid id, std::string avatarThumb, std::string avatarFull);
    virtual ~ChallengerResumo() = default;

    Guid Id;
    std::string AvatarThumb;
    std::string AvatarFull;
};
using IChallengerResumo = ChallengerResumo;

/// The character who guards a step.
class Challenger : public ChallengerResumo {
public:
    Challenger(Guid id, std::string nome, std::string nomeCompleto, std::string descricao, int dificuldade,
               std::string avatarThumb, std::string avatarFull);

    std::string Nome;
    std::string NomeCompleto;
    std::string Descricao;
    int Dificuldade;
};
using IChallenger = Challenger;

/// One round against a challenger, and what winning it gives.
class RodadaLadder {
public:
    RodadaLadder(int matchNumber, LadderRodadaStatus state, Ref<Domain::Premiacao> premiacao, RodadaType tipo);

    int Numero;
    LadderRodadaStatus State;
    Ref<Domain::Premiacao> Premiacao;
    RodadaType Tipo;
};
using IRodadaLadder = RodadaLadder;

/// What a step and its summary share.
class BaseStep {
public:
    BaseStep(LadderStepStatus status, int numero);
    virtual ~BaseStep() = default;

    LadderStepStatus Status;
    int Numero;
};
using IBaseStep = BaseStep;

/// A step of a ladder: a challenger and the rounds to win against them.
class Step : public BaseStep {
public:
    Step(Ref<IChallenger> challenger, LadderStepStatus status, int numero, bool ultimoStep,
         std::vector<Ref<RodadaLadder>> rodadas);

    Ref<IChallenger> Challenger;
    std::vector<Ref<RodadaLadder>> Rodadas;
    bool UltimoStep;
};
using IStep = Step;

/// The step that the player has reached, as a ladder's card shows it.
class StepResumo : public BaseStep {
public:
    StepResumo(Ref<ChallengerResumo> challenger, LadderStepStatus status, int numero, int rodadaAtual);

    Ref<ChallengerResumo> Challenger;
    int RodadaAtual;  ///< Its number within the step.
};
using IStepResumo = StepResumo;

}  // namespace Velkor::Quillo::Domain
