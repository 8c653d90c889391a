#pragma once

#include <string>

#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Domain {
class RodadaJogavel;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct Categoria;
struct PremiacaoRecebida;

/// What both kinds of round have.
struct Rodada {
    REFLECTED(Rodada);

    Guid Id;
    int Numero = 0;
    std::string Letra;
};

struct RodadaJogavel : Rodada, IApiModel {
    REFLECTED(RodadaJogavel);
    Ref<Domain::RodadaJogavel> ToDomain() const;

    ModelList<Categoria> Categorias;
    /// The time available.
    TimeSpan Tempo;
};

/// One judged word.
struct RespostaJogador : IApiModel {
    REFLECTED(RespostaJogador);
    Ref<Domain::Resposta> ToDomain() const;

    std::optional<std::string> Resposta;
    int Pontuacao = 0;
    Domain::Resultado Resultado{};
};

/// Both players' words in one category.
struct Resposta : IApiModel {
    REFLECTED(Resposta);
    Ref<Domain::CategoriaResposta> ToDomain() const;

    // Without Response:: the name would mean the struct before this line and the member after it,
    // which C++ forbids.
    Ref<Response::Categoria> Categoria;
    Ref<RespostaJogador> Player;
    /// Null until the opponent has played.
    Ref<RespostaJogador> Oponente;
};

struct RodadaResultado : Rodada, IApiModel {
    REFLECTED(RodadaResultado);
    Ref<Domain::RodadaResultado> ToDomain(TimeSpan tempoRealDeJogo) const;

    ModelList<Resposta> Respostas;
    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
    Domain::ResultadoState Status{};
    TimeSpan TempoPlayer;
    TimeSpan TempoOponente;
    int PontuacaoPlayer = 0;
    int PontuacaoOponente = 0;
};

}  // namespace Velkor::Quillo::Service::Model::Response
