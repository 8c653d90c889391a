/*
 * Holds the server's replies for the secret-word game, from the category list through the match
 * and its guesses to the final result. The models keep ids and raw numbers; each conversion takes
 * as arguments the domain objects that give them meaning. PalavraSecretaResposta has no conversion
 * of its own, since a guess is built from the reply around it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Domain {
class LanguageContent;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

// Declared only, as the Ref fields below need no more; the .cpp includes the definitions that the
// conversion uses.
struct DoubleXpRewardedInfo;
struct PremiacaoRecebida;

/// The answer of palavrasecreta/conteudo.
struct PalavraSecretaConteudo : IApiModel {
    REFLECTED(PalavraSecretaConteudo);
    Ref<Domain::SecretWordConteudo> ToDomain(const Ref<Domain::ILanguage>& language,
                                             const Ref<Domain::LanguageContent>& languageContent) const;

    // Optional so that a missing list can be told from an empty one; the conversion requires it to
    // be present.
    std::optional<std::vector<Guid>> Categorias;
};

/// The answer of palavrasecreta/partida.
struct PalavraSecretaPartida : IApiModel {
    REFLECTED(PalavraSecretaPartida);
    Ref<Domain::SecretWordPartida> ToDomain(const Ref<Domain::ILanguage>& language,
                                            const Ref<Domain::LanguageContent>& languageContent,
                                            const Ref<Domain::PowerUpLetterRevealConfig>& powerUpLetterRevealConfig,
                                            Domain::SceneAnalyticsIdentifier origin,
                                            Domain::TipoPartidaAnalyticsIdentifier tipoPartida) const;

    // An id, looked up in the language content during conversion.
    Guid Categoria;
    std::string PalavraSecreta;
    // Kept in the match and handed to each Guess beside the guess's own Posicao.
    int PosicaoPalavraSecreta = 0;
    int TotalPalavras = 0;
};

/// Where a guess stands among the category's words.
struct PalavraSecretaResposta : IApiModel {
    REFLECTED(PalavraSecretaResposta);

    int Posicao = 0;  ///< Negative for a word that is not among them.
};

/// The answer of palavrasecreta/play.
struct PalavraSecretaTentativa : IApiModel {
    REFLECTED(PalavraSecretaTentativa);
    Ref<Domain::Guess> ToDomain(const Ref<Domain::SecretWordGameMode>& config, const std::string& guessText,
                                const Ref<Domain::SecretWordPartida>& partida) const;

    // Read directly by the conversion, so a reply has to contain it.
    Ref<PalavraSecretaResposta> Resposta;
};

/// The answer of palavrasecreta/terminarpartida.
struct PalavraSecretaPartidaResultado : PlayerMissionMetaData {
    REFLECTED(PalavraSecretaPartidaResultado);
    Ref<Domain::SecretWordPartidaResultado> ToDomain(const Ref<Domain::SecretWordPartida>& partida) const;

    Ref<PremiacaoRecebida> Premiacao;              ///< May be null.
    Ref<DoubleXpRewardedInfo> RewardDoubleXpInfo;  ///< May be null.
};

}  // namespace Velkor::Quillo::Service::Model::Response
