#pragma once

#include <string>

#include "quillo/service/gameplay/i_countdown_game_service.h"
#include "quillo/service/service_types.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class Categoria;
class Guess;
class SecretWordPartida;
class SecretWordPartidaResultado;
class SecretWordRodadaSetup;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Runs the secret word: the choice of a category, the guesses, and the prize.
class ISecretWordService : public ICountdownGameService, public virtual IBootable {
public:
    /// The match in progress.
    virtual Ref<Domain::SecretWordPartida> Partida() const = 0;
    virtual void LoadData() = 0;
    /// The categories on offer, which stay the same from visit to visit. Fails when there are none.
    virtual Task<ServiceResponse<Ref<Domain::SecretWordRodadaSetup>>> GetSecretWordRodadaSetup(
        Ref<Tamsel::Pellum::ILanguage> language) = 0;
    /// The row that stands for the secret word until it is found.
    virtual Ref<Domain::Guess> GetInitialGuess() const = 0;
    /// Rates a guess; counting and recording it on the match are the caller's.
    virtual Task<ServiceResponse<Ref<Domain::Guess>>> ValidateGuess(std::string guessText,
                                                                    Ref<Domain::SecretWordPartida> partida) = 0;
    virtual Task<ServiceResponse<Ref<Domain::SecretWordPartidaResultado>>> TerminarPartida(
        Ref<Domain::SecretWordPartida> partida) = 0;
    virtual bool CanShowPowerUpTooltip() const = 0;
    /// Counts a guess towards the next reminder of the power-up.
    virtual void IncreaseSubmitCounter() = 0;
    /// The category of the next match.
    virtual void SetCategoria(const Ref<Domain::Categoria>& categoria) = 0;
};

}  // namespace Velkor::Quillo::Service
