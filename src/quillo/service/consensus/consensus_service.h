/*
 * Keeps the state of the consensus mode in two fields with different lifetimes: setups that stay
 * for as long as the service does, and the match that each start replaces. GetPartida goes through
 * the two private steps, the first of which fills the map that the second reads. Nothing here is
 * written to the store, so a new service object fetches its setups again.
 */
#pragma once

#include <map>

#include "quillo/service/consensus/i_consensus_service.h"
#include "quillo/service/game_service.h"

namespace Velkor::Quillo::Domain {
class ConsensusRodadaSetup;
class LanguageContent;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Holds each language's queue of categories and letters, and the match in progress.
class ConsensusService : public GameService, public virtual IConsensusService {
public:
    using GameService::GameService;

    Task<ServiceResponse<>> GetPartida(Ref<Tamsel::Pellum::ILanguage> language, Ref<Domain::Despesa> despesa,
                                       Domain::SceneAnalyticsIdentifier origin,
                                       Domain::TipoPartidaAnalyticsIdentifier tipoPartida) override;
    Ref<Domain::ConsensusPartida> Partida() const override { return Partida_; }
    Task<ServiceResponse<Ref<Domain::ConsensusPartida>>> ValidateAnswer(std::string resposta,
                                                                        Ref<Domain::ConsensusPartida> partida) override;
    Task<ServiceResponse<Ref<Domain::ConsensusPartidaResultado>>> TerminarPartida(
        Ref<Domain::ConsensusPartida> partida) override;

private:
    // Adds a setup to the map only after CanDraw has accepted it.
    Task<ServiceResponse<Ref<Domain::ConsensusRodadaSetup>>> GetConsensusConteudo(
        Ref<Tamsel::Pellum::ILanguage> language, Ref<Domain::LanguageContent> languageContent);
    // Relies on the map entry for the language, and is the one place that sets or clears the
    // match.
    Task<ServiceResponse<>> GetConsensusPartidaPosConteudo(Ref<Tamsel::Pellum::ILanguage> language,
                                                           Ref<Domain::LanguageContent> languageContent,
                                                           Domain::SceneAnalyticsIdentifier origin,
                                                           Domain::TipoPartidaAnalyticsIdentifier tipoPartida);

    /// By language code.
    std::map<std::string, Ref<Domain::ConsensusRodadaSetup>> ContentByLanguage_;
    // Null before the first match, and after a start whose answers could not be played or
    // converted.
    Ref<Domain::ConsensusPartida> Partida_;
};

}  // namespace Velkor::Quillo::Service
