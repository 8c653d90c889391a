/*
 * Declares the service behind the secret word mode and the state it keeps between calls: the
 * current match, the chosen category, the reminder's settings and the offers by language. The
 * usual path is an offer, SetCategoria, GetPartida, a ValidateGuess for each guess, and
 * TerminarPartida.
 */
#pragma once

#include <map>

#include "quillo/service/game_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"

namespace Velkor::Quillo::Domain {
class SecretWordTooltipSettings;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Holds each language's offer of categories and the match in progress.
class SecretWordService : public GameService, public virtual ISecretWordService {
public:
    using GameService::GameService;

    Task<ServiceResponse<>> GetPartida(Ref<Tamsel::Pellum::ILanguage> language, Ref<Domain::Despesa> despesa,
                                       Domain::SceneAnalyticsIdentifier origin,
                                       Domain::TipoPartidaAnalyticsIdentifier tipoPartida) override;
    Ref<Domain::SecretWordPartida> Partida() const override { return Partida_; }
    // Has to run before CanShowPowerUpTooltip and IncreaseSubmitCounter, which both dereference
    // the loaded settings.
    void LoadData() override;
    Task<ServiceResponse<Ref<Domain::SecretWordRodadaSetup>>> GetSecretWordRodadaSetup(
        Ref<Tamsel::Pellum::ILanguage> language) override;
    Ref<Domain::Guess> GetInitialGuess() const override;
    Task<ServiceResponse<Ref<Domain::Guess>>> ValidateGuess(std::string guessText,
                                                            Ref<Domain::SecretWordPartida> partida) override;
    Task<ServiceResponse<Ref<Domain::SecretWordPartidaResultado>>> TerminarPartida(
        Ref<Domain::SecretWordPartida> partida) override;
    bool CanShowPowerUpTooltip() const override;
    void IncreaseSubmitCounter() override;
    void SetCategoria(const Ref<Domain::Categoria>& categoria) override;

private:
    // Stays set after the match has ended, until another match takes its place.
    Ref<Domain::SecretWordPartida> Partida_;
    // Not cleared when a match starts, so a further GetPartida without a new SetCategoria sends
    // the same category again.
    Ref<Domain::Categoria> Categoria_;
    Ref<Domain::SecretWordTooltipSettings> SecretWordTooltipSettings_;
    /// By language code.
    std::map<std::string, Ref<Domain::SecretWordRodadaSetup>> ContentByLanguage_;
};

}  // namespace Velkor::Quillo::Service
