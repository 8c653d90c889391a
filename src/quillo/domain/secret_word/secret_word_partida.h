#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/partida/partida_identificavel.h"
#include "quillo/domain/partida/resposta.h"
#include "quillo/domain/secret_word/guess.h"
#include "quillo/domain/secret_word/power_up_letter_reveal.h"

namespace Velkor::Quillo::Domain {

class Categoria;
class Despesa;

/// The word to find.
class SecretWordResposta : public BaseResposta {
public:
    SecretWordResposta() = default;
    SecretWordResposta(std::string texto, int position);

    /// In upper case.
    std::string FirstLetter() const;

    int Position = -1;  ///< In the category's alphabetical list.
};
using ISecretWordResposta = SecretWordResposta;

/// A secret-word match. It is played on the device, which also gives it its id.
class SecretWordPartida : public PartidaIdentificavel {
public:
    SecretWordPartida(Ref<Domain::Categoria> categoria, Ref<Tamsel::Pellum::ILanguage> language,
                      int totalWordsInCategory, Ref<SecretWordResposta> secretWord,
                      const Ref<PowerUpLetterRevealConfig>& powerUpLetterRevealConfig, SceneAnalyticsIdentifier origin,
                      TipoPartidaAnalyticsIdentifier tipoPartida = TipoPartidaAnalyticsIdentifier::Unknown);

    void AddDespesa(Ref<Despesa> despesa) { Despesas.push_back(std::move(despesa)); }
    void LimparDespesas() { Despesas.clear(); }
    void UsarPowerUpRevealLetters();
    /// For every guess that is sent, before its answer.
    void IncreaseSubmitCount() { ++TotalSubmits; }
    /// For a rated guess, the first time that its word is tried.
    void UpdateGuesses(const Ref<Guess>& guess, GuessStatus guessStatus);
    void Win() { PlayerWon = true; }
    /// Fixes the match's duration.
    void FinalizaPartida();

    Ref<Domain::Categoria> Categoria;
    int TotalWordsInCategory;
    Ref<SecretWordResposta> SecretWord;
    int TotalGuesses = 0;  ///< The rated ones among TotalSubmits.
    int TotalSubmits = 0;
    int NearGuesses = 0;  ///< The correct one counts too.
    int OnTheWayGuesses = 0;
    int FarGuesses = 0;
    int PowerUpsUsados = 0;
    std::vector<Ref<Despesa>> Despesas;
    TimeSpan TempoPartida;
    SceneAnalyticsIdentifier Origin;
    TipoPartidaAnalyticsIdentifier TipoPartida;
    bool PlayerWon = false;
    DateTime InicioDaPartida = DateTime::Now();
    Ref<IPowerUpLetterReveal> PowerUpLetterReveal;
    OrderedMap<Posicao, Ref<Guess>> BestGuesses;  ///< The closest on each side.
};
using ISecretWordPartida = SecretWordPartida;

}  // namespace Velkor::Quillo::Domain
