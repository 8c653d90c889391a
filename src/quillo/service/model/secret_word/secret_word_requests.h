#pragma once

#include <string>
#include <vector>

#include "base/guid.h"
#include "quillo/service/model/custo/custo.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
class Categoria;
class SecretWordPartida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Request {

/// Asks for a language's secret-word categories.
struct SecretWordConteudoRequest : IDataModel {
    REFLECTED(SecretWordConteudoRequest);
    SecretWordConteudoRequest() = default;
    explicit SecretWordConteudoRequest(const Ref<Tamsel::Pellum::ILanguage>& language);

    std::string Lang;
};

/// Starts a match.
struct SecretWordPartidaRequest : IDataModel {
    REFLECTED(SecretWordPartidaRequest);
    SecretWordPartidaRequest() = default;
    SecretWordPartidaRequest(const Ref<Domain::Categoria>& categoria, const Ref<Tamsel::Pellum::ILanguage>& language);

    Guid Categoria;
    std::string Lang;
};

/// Sends one guess, which must have been normalised.
struct SecretWordPalavraRequest : IDataModel {
    REFLECTED(SecretWordPalavraRequest);
    SecretWordPalavraRequest() = default;
    SecretWordPalavraRequest(std::string guess, const Ref<Domain::SecretWordPartida>& partida);

    Guid Categoria;
    std::string Resposta;
};

/// Ends a match.
struct SecretWordPartidaResultadoRequest : IDataModel {
    REFLECTED(SecretWordPartidaResultadoRequest);
    SecretWordPartidaResultadoRequest() = default;
    explicit SecretWordPartidaResultadoRequest(const Ref<Domain::SecretWordPartida>& partida);

    int Tentativas = -1;
    int Acertos = -1;  ///< The guesses that were words of the category.
    int RespostasProximas = -1;
    bool Vitoria = false;
    std::vector<Ref<Response::Custo>> Despesas;
};

}  // namespace Velkor::Quillo::Service::Model::Request
