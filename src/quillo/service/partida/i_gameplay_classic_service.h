#pragma once

#include "quillo/service/service_types.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
enum class GameMode : int;
enum class SceneAnalyticsIdentifier : int;
enum class TipoPartidaAnalyticsIdentifier : int;
class Despesa;
class Partida;
class PartidaIdentificavel;
class PlayerIdentificavel;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Starts, opens and plays classic and zen matches. A match that the player starts exists only on the device until its
/// first round is sent.
class IGameplayClassicService : public virtual IService, public virtual IBootable {
public:
    using PartidaTask = Task<ServiceResponse<Ref<Domain::Partida>>>;

    // `despesa` paid for the match, and is undone when it cannot be started.
    virtual PartidaTask DesafiarPlayer(Ref<Domain::Despesa> despesa, Ref<Tamsel::Pellum::ILanguage> language,
                                       Domain::GameMode gameMode, Ref<Domain::PlayerIdentificavel> oponente,
                                       Domain::SceneAnalyticsIdentifier origin,
                                       Domain::TipoPartidaAnalyticsIdentifier tipoPartida) = 0;
    virtual PartidaTask IniciarPartidaAleatoria(Ref<Domain::Despesa> despesa, Ref<Tamsel::Pellum::ILanguage> language,
                                                Domain::GameMode gameMode, Domain::SceneAnalyticsIdentifier origin,
                                                Domain::TipoPartidaAnalyticsIdentifier tipoPartida) = 0;

    /// Fetches the hints of the round about to be played, concluding its set-up if it has one. Gives the same match.
    virtual PartidaTask PrepararRodada(Ref<Domain::Partida> partida) = 0;
    /// Sends the round that was played, and gives the match that replaces this one.
    virtual PartidaTask TerminarRodada(Ref<Domain::Partida> partida) = 0;
    virtual PartidaTask AbrirPartida(Ref<Domain::PartidaIdentificavel> partida, Domain::SceneAnalyticsIdentifier origin,
                                     Domain::TipoPartidaAnalyticsIdentifier tipoPartida) = 0;
};

}  // namespace Velkor::Quillo::Service
