/*
 * Declares the requests of a consensus match, from asking for the categories and starting a match
 * to sending guesses and ending it. Each request has a default constructor and one that fills it
 * from the caller's data.
 */
#pragma once

#include <string>
#include <vector>

#include "base/guid.h"
#include "quillo/service/model/custo/custo.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {
// Declared only, so the constructors that read a match are defined in the source file.
class ConsensusPartida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Request {

/// Asks for a language's consensus categories.
struct ConsensusConteudoRequest : IDataModel {
    REFLECTED(ConsensusConteudoRequest);
    ConsensusConteudoRequest() = default;
    explicit ConsensusConteudoRequest(const Ref<Tamsel::Pellum::ILanguage>& language);

    std::string Lang;
};

/// Starts a match.
struct ConsensusPartidaRequest : IDataModel {
    REFLECTED(ConsensusPartidaRequest);
    ConsensusPartidaRequest() = default;
    // Needs nothing but its own arguments, so it can be defined here.
    ConsensusPartidaRequest(Guid categoria, std::string letra) : Categoria(categoria), Letra(std::move(letra)) {}

    Guid Categoria;
    std::string Letra;
};

/// Sends one guess.
struct ConsensusValidateRequest : IDataModel {
    REFLECTED(ConsensusValidateRequest);
    ConsensusValidateRequest() = default;
    ConsensusValidateRequest(std::string resposta, const Ref<Domain::ConsensusPartida>& partida);

    // Ties the guess to its match, taken from the match's Id.
    Guid Partida;
    std::string Resposta;
};

/// Ends a match.
struct ConsensusPartidaResultadoRequest : IDataModel {
    REFLECTED(ConsensusPartidaResultadoRequest);
    ConsensusPartidaResultadoRequest() = default;
    explicit ConsensusPartidaResultadoRequest(const Ref<Domain::ConsensusPartida>& partida);

    Guid Partida;
    // Holds the match's expenses in their Response form, the same model used for received prices.
    std::vector<Ref<Response::Custo>> Despesas;
};

}  // namespace Velkor::Quillo::Service::Model::Request
