/*
 * Turns the calls of the classic-match interface into tasks that each yield a match. The arguments
 * for a new match are bundled in a Wish, which the private creation steps take as one value.
 * Making a match has two stages: CriarPartida sees to the language's content, and
 * CriarPartidaPosConteudo builds the match once that content is held. Besides what GameService
 * gives it, the class holds one piece of state of its own, RodadaSetupHandler_.
 */
#pragma once

#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/service/game_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"

namespace Velkor::Quillo::Domain {
class PlayerPublico;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Plays classic and zen matches against the server.
class GameplayClassicService : public GameService, public virtual IGameplayClassicService {
public:
    using GameService::GameService;

    PartidaTask DesafiarPlayer(Ref<Domain::Despesa> despesa, Ref<Tamsel::Pellum::ILanguage> language,
                               Domain::GameMode gameMode, Ref<Domain::PlayerIdentificavel> oponente,
                               Domain::SceneAnalyticsIdentifier origin,
                               Domain::TipoPartidaAnalyticsIdentifier tipoPartida) override;
    PartidaTask IniciarPartidaAleatoria(Ref<Domain::Despesa> despesa, Ref<Tamsel::Pellum::ILanguage> language,
                                        Domain::GameMode gameMode, Domain::SceneAnalyticsIdentifier origin,
                                        Domain::TipoPartidaAnalyticsIdentifier tipoPartida) override;
    PartidaTask PrepararRodada(Ref<Domain::Partida> partida) override;
    PartidaTask TerminarRodada(Ref<Domain::Partida> partida) override;
    PartidaTask AbrirPartida(Ref<Domain::PartidaIdentificavel> partida, Domain::SceneAnalyticsIdentifier origin,
                             Domain::TipoPartidaAnalyticsIdentifier tipoPartida) override;

private:
    /// What the player asked for in starting a match.
    struct Wish {
        // Shared, not copied: each copy of the Wish refers to the same language object.
        Ref<Tamsel::Pellum::ILanguage> Language;
        Domain::GameMode GameMode;
        Domain::SceneAnalyticsIdentifier Origin;
        Domain::TipoPartidaAnalyticsIdentifier TipoPartida;
    };

    // The Wish comes by value so that a coroutine keeps its own copy across a wait; a reference
    // could outlive the caller's object.
    PartidaTask Challenge(Wish wish, Ref<Domain::PlayerIdentificavel> oponente);
    PartidaTask GetRandom(Wish wish);
    PartidaTask TerminarRodadaPosConteudo(Ref<Domain::Partida> partida);
    PartidaTask GetPartidaPosConteudo(Ref<Domain::PartidaIdentificavel> partida,
                                      Domain::SceneAnalyticsIdentifier origin,
                                      Domain::TipoPartidaAnalyticsIdentifier tipoPartida);
    /// Loads the language's content first when it is not held, and fails when that fails. `oponente` may be null.
    PartidaTask CriarPartida(Wish wish, Ref<Domain::PlayerPublico> oponente, bool tutorial);
    /// Needs the language's content. `oponente` may be null.
    Ref<Domain::Partida> CriarPartidaPosConteudo(const Wish& wish, const Ref<Domain::PlayerPublico>& oponente,
                                                 bool tutorial);
    // Takes neither a Wish nor a match, so the difficulty cannot depend on the mode or language
    // asked for unless the signature changes.
    Domain::DificuldadeCategoria GetDificuldade() const;
    // The response carries no data, just whether the content can be used.
    Task<ServiceResponse<>> EnsureContent(Ref<Tamsel::Pellum::ILanguage> language);
    bool IsOnboarding() const;

    // Held by value, which is why rodada_setup.h is included here and not just forward declared.
    // One handler serves every match that goes through this service.
    Domain::RodadaSetupHandler RodadaSetupHandler_;
};

}  // namespace Velkor::Quillo::Service
