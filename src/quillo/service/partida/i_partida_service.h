#pragma once

#include <vector>

#include "base/event.h"
#include "base/guid.h"
#include "quillo/service/service_types.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class Desafio;
class Hint;
class IDisplayPlayer;
class Partida;
class PartidaResumo;
class PlayerResumo;
class SugestaoPartida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// The lists around classic matches: the player's own, and whom to play next.
class IPartidaService : public virtual IService, public virtual IBootable {
public:
    using OnPartidasPendentesChangedEvent = Action<int>;

    /// The matches played on this device in this run. The banner takes an id out when it skips that match's notice.
    virtual std::vector<Guid>& PartidasTerminadas() = 0;
    /// How many matches wait for the player.
    virtual int PartidasPendentes() const = 0;

    /// Starts loading the player's matches without waiting for them.
    virtual void GetResumos() = 0;
    virtual Task<ServiceResponse<std::vector<Ref<Domain::PartidaResumo>>>> UpdateResumos() = 0;
    /// Kept for three minutes while the XP road is on.
    virtual Task<ServiceResponse<std::vector<Ref<Domain::Desafio>>>> GetDesafios() = 0;
    virtual Task<ServiceResponse<std::vector<Ref<Domain::PlayerResumo>>>> GetOpponentList(
        Ref<Tamsel::Pellum::ILanguage> language) = 0;
    virtual Task<ServiceResponse<Ref<Domain::SugestaoPartida>>> GetSuggestionList(
        std::vector<Ref<Domain::IDisplayPlayer>> facebookFriends) = 0;
    /// Nudges the opponent. The nudge is used up whatever the server answers.
    virtual Task<> Cutucar(Ref<Domain::PartidaResumo> partida) = 0;
    /// A right answer for each category of the match's result.
    virtual Task<ServiceResponse<std::vector<Ref<Domain::Hint>>>> RevelaRespostas(Ref<Domain::Partida> partida) = 0;

    /// Asks the server for challenges by bots, unless it has agreed to that before.
    virtual Task<> AgendarPartidasComBots() = 0;
    virtual Task<ServiceResponse<>> DesagendarPartidasComBots() = 0;
    virtual void AddPartidaTerminada(const Ref<Domain::Partida>& partida) = 0;

    /// Carries the new count.
    Event<int> OnPartidasPendentesChanged;
};

}  // namespace Velkor::Quillo::Service
