#pragma once

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ref.h"
#include "quillo/domain/ads/cooldown.h"

namespace Velkor::Quillo::Domain {

class Custo;
class MarathonRanking;
class MarathonRankingResultado;

NAMED_ENUM(MarathonResumoStatus, Unknown = 0, NovoEvento, Jogavel, Resultado);

/// What the marathon event and its summary share.
class BaseMarathon {
public:
    BaseMarathon(MarathonResumoStatus status, TimeSpan tempoRestante, TimeSpan cooldownRetry);
    virtual ~BaseMarathon() = default;

    /// Negative once the event is over.
    TimeSpan TempoRestante() const;
    /// What was loaded is out of date and must be loaded again.
    virtual bool HasChanges() const;

    Ref<Cooldown> CooldownRetry;  ///< Until the next run is free.
    MarathonResumoStatus Status;
    DateTime DataFim;
};
using IBaseMarathon = BaseMarathon;

/// The event with its ranking and, once it has ended, the player's result.
class Marathon : public BaseMarathon {
public:
    Marathon(MarathonResumoStatus status, TimeSpan tempoRestante, Ref<Domain::Custo> custo, TimeSpan cooldownRetry,
             Ref<MarathonRanking> ranking, Ref<MarathonRankingResultado> resultado);

    bool HasChanges() const override;
    bool PossuiRanking() const;
    bool PossuiResultado() const { return Resultado != nullptr; }
    /// The event has ended and its prize waits to be collected.
    bool AtualizarResultado() const;
    /// What entering a run costs now: nothing once the cooldown has finished.
    Ref<Domain::Custo> GetCusto() const;

    void ColetarPremio() { ColetouPremio = true; }

    Ref<Domain::Custo> Custo;
    Ref<MarathonRanking> Ranking;
    Ref<MarathonRankingResultado> Resultado;
    bool ColetouPremio = false;
};
using IMarathon = Marathon;

/// The event as the home screen and the events hall show it.
class MarathonResumo : public BaseMarathon {
public:
    MarathonResumo(MarathonResumoStatus status, int pontuacao, TimeSpan tempoRestante, TimeSpan cooldownRetry,
                   bool shouldShowNotification);

    void DudaShowingNotification() { ShouldShowNotification = false; }

    int Pontuacao;
    bool ShouldShowNotification;  ///< It carries the marker of a new event.
};
using IMarathonResumo = MarathonResumo;

}  // namespace Velkor::Quillo::Domain
