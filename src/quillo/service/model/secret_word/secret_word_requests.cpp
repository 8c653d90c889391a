/*
 * Builds the secret-word requests from domain objects, reducing them to ids, a language code, the
 * guess or the match's totals. Language and category arguments go through NotNull before they are
 * read; a match is read directly, so the caller must have one.
 */
#include "quillo/service/model/secret_word/secret_word_requests.h"

#include "base/field_table.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/secret_word/secret_word_partida.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(SecretWordConteudoRequest, (), Lang);
FIELD_TABLE(SecretWordPartidaRequest, (), Categoria, Lang);
FIELD_TABLE(SecretWordPalavraRequest, (), Categoria, Resposta);
FIELD_TABLE(SecretWordPartidaResultadoRequest, (), Tentativas, Acertos, RespostasProximas, Vitoria, Despesas);

SecretWordConteudoRequest::SecretWordConteudoRequest(const Ref<Tamsel::Pellum::ILanguage>& language)
    : Lang(NotNull(language, "language")->Code) {}

SecretWordPartidaRequest::SecretWordPartidaRequest(const Ref<Domain::Categoria>& categoria,
                                                   const Ref<Tamsel::Pellum::ILanguage>& language)
    : Categoria(NotNull(categoria, "categoria")->Id), Lang(NotNull(language, "language")->Code) {}

// The category comes from the match, so a guess always goes out under the category being played.
SecretWordPalavraRequest::SecretWordPalavraRequest(std::string guess, const Ref<Domain::SecretWordPartida>& partida)
    : Categoria(partida->Categoria->Id), Resposta(std::move(guess)) {}

// Takes a snapshot of the match, so build it once play is over. With 10 submits, 7 of them words
// of the category, Tentativas is 10 and Acertos 7.
SecretWordPartidaResultadoRequest::SecretWordPartidaResultadoRequest(const Ref<Domain::SecretWordPartida>& partida)
    : Tentativas(partida->TotalSubmits),
      Acertos(partida->TotalGuesses),
      RespostasProximas(partida->NearGuesses),
      Vitoria(partida->PlayerWon),
      Despesas(Response::ToCustos(partida->Despesas)) {}

}  // namespace Velkor::Quillo::Service::Model::Request
