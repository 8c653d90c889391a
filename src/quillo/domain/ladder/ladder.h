#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "quillo/domain/ads/cooldown.h"
#include "quillo/domain/ladder/step.h"

namespace Velkor::Quillo::Domain {

class Custo;

/// Names the player's own instance of a ladder.
class LadderIdentificavel {
public:
    LadderIdentificavel(Guid playerLadderInstance, bool completa);
    virtual ~LadderIdentificavel() = default;

    Guid PlayerLadderInstance;
    bool Completa;
};
using ILadderIdentificavel = LadderIdentificavel;

/// What a ladder and its summary share.
class BaseLadder : public LadderIdentificavel {
public:
    BaseLadder(Guid id, Guid playerLadderInstance, bool completa, std::string titulo, int totalSteps, int totalRodadas,
               TimeSpan tempoRestante, TimeSpan cooldown);

    /// Negative once the event is over.
    TimeSpan TempoRestante() const;

    /// Takes the completion and the cooldown of a newer form of the same ladder.
    virtual void UpdateLadder(const Ref<BaseLadder>& ladder);

    Guid Id;  ///< Of the event, for all players.
    std::string Titulo;
    int TotalSteps;
    int TotalRodadas;
    DateTime DataFim;
    Ref<ICooldown> Cooldown;  ///< Until the next attempt is free.
};
using IBaseLadder = BaseLadder;

/// A timed event in which the player climbs past one challenger after another.
class Ladder : public BaseLadder {
public:
    Ladder(Guid id, Guid playerLadderInstance, std::string titulo, int totalSteps, int totalRodadas,
           TimeSpan tempoRestante, std::vector<Ref<Step>> steps, Ref<Domain::Custo> custo, TimeSpan cooldown,
           bool completa);

    bool PossuiRodadaAnterior() const { return RodadaAnterior != nullptr; }
    /// What an attempt costs now: nothing once the cooldown has finished.
    Ref<Domain::Custo> GetCusto() const;

    std::vector<Ref<Step>> Steps;
    Ref<Domain::Custo> Custo;
    Ref<RodadaLadder> RodadaAnterior;  ///< The last one won, if any.
    Ref<RodadaLadder> RodadaAtual;     ///< Null once all are won.
    Ref<Step> StepAtual;
    bool RodadaFinal = false;  ///< A round has been won, and no locked one follows it.

private:
    void LocatePlayer();
};
using ILadder = Ladder;

/// A ladder as lists and cards show it.
class LadderResumo : public BaseLadder {
public:
    LadderResumo(Guid id, Guid playerLadderInstance, Ref<StepResumo> currentStep, bool completa, std::string titulo,
                 int totalSteps, int totalRodadas, TimeSpan tempoRestante, TimeSpan cooldown, bool iniciada,
                 bool shouldShowNotification);

    /// Also takes the marker off.
    void UpdateLadder(const Ref<BaseLadder>& ladder) override;

    Ref<StepResumo> CurrentStep;
    bool Iniciada;
    bool ShouldShowNotification;  ///< The marker of a ladder that the player has not opened.
};
using ILadderResumo = LadderResumo;

/// The announcement of a ladder that has not opened yet.
class LadderAgendada {
public:
    LadderAgendada(Guid id, std::string title, std::string body, std::string imageUrl, TimeSpan cooldown);

    Guid Id;
    std::string Title;
    std::string Body;
    std::string ImageUrl;
    Ref<ICooldown> Cooldown;  ///< Until it opens.
};
using ILadderAgendada = LadderAgendada;

}  // namespace Velkor::Quillo::Domain
