/*
 * Converts the secret-word replies into domain objects, taking from the caller what the server
 * leaves out. Replies name categories by id, which the language content resolves. The match built
 * from one reply is then an input to the later ones: a guess is placed against its secret word,
 * and the result is read mostly from its counters.
 */
#include "quillo/service/model/secret_word/palavra_secreta.h"

#include "base/field_table.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/service/model/ads/double_xp_rewarded_info.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PalavraSecretaConteudo, (), Categorias);
FIELD_TABLE(PalavraSecretaPartida, (), Categoria, PalavraSecreta, PosicaoPalavraSecreta, TotalPalavras);
FIELD_TABLE(PalavraSecretaResposta, (), Posicao);
FIELD_TABLE(PalavraSecretaTentativa, (), Resposta);
FIELD_TABLE(PalavraSecretaPartidaResultado, (PlayerMissionMetaData), Premiacao, RewardDoubleXpInfo);

Ref<Domain::SecretWordConteudo> PalavraSecretaConteudo::ToDomain(
    const Ref<Domain::ILanguage>& language, const Ref<Domain::LanguageContent>& languageContent) const {
    const auto find = [&](Guid id) { return languageContent->FindCategoria(id); };
    // Required refuses a reply without the list, while an empty list simply gives no categories.
    return New<Domain::SecretWordConteudo>(Lists::Select(Required(Categorias, "categorias"), find), language);
}

Ref<Domain::SecretWordPartida> PalavraSecretaPartida::ToDomain(
    const Ref<Domain::ILanguage>& language, const Ref<Domain::LanguageContent>& languageContent,
    const Ref<Domain::PowerUpLetterRevealConfig>& powerUpLetterRevealConfig, Domain::SceneAnalyticsIdentifier origin,
    Domain::TipoPartidaAnalyticsIdentifier tipoPartida) const {
    return New<Domain::SecretWordPartida>(languageContent->FindCategoria(Categoria), language, TotalPalavras,
                                          New<Domain::SecretWordResposta>(PalavraSecreta, PosicaoPalavraSecreta),
                                          powerUpLetterRevealConfig, origin, tipoPartida);
}

Ref<Domain::Guess> PalavraSecretaTentativa::ToDomain(const Ref<Domain::SecretWordGameMode>& config,
                                                     const std::string& guessText,
                                                     const Ref<Domain::SecretWordPartida>& partida) const {
    // The reply carries only the guess's position; the text comes from the caller and the rest
    // from the match. A reply of 12, in a match whose word stands at 40 of 300, gives a Guess with
    // 12, 40 and 300.
    return New<Domain::Guess>(config, guessText, Resposta->Posicao, partida->SecretWord->Position,
                              partida->TotalWordsInCategory);
}

Ref<Domain::SecretWordPartidaResultado> PalavraSecretaPartidaResultado::ToDomain(
    const Ref<Domain::SecretWordPartida>& partida) const {
    // The counts, the win flag and the best guesses are those the match holds at this moment, so
    // convert after the last guess is recorded.
    return New<Domain::SecretWordPartidaResultado>(
        partida->Language, partida->Categoria, partida->SecretWord->Texto(), partida->TotalGuesses,
        partida->NearGuesses, partida->OnTheWayGuesses, partida->FarGuesses, ToDomainOrNull(Premiacao),
        partida->PlayerWon, partida->BestGuesses, GetPlayerRefresh(), ToDomainOrNull(RewardDoubleXpInfo));
}

}  // namespace Velkor::Quillo::Service::Model::Response
