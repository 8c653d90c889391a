#pragma once

#include <vector>

#include "base/time_span.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/partida/resposta.h"
#include "quillo/domain/partida/rodada.h"

namespace Velkor::Quillo::Domain {

class PremiacaoRecebida;

/// How a round stands for the local player: in progress, lost, drawn or won.
NAMED_ENUM(ResultadoState, Unknown = 0, EmAndamento, Derrota, Empate, Vitoria);

/// One category of a round's result, with both players' answers.
class CategoriaResposta : public Categoria {
public:
    CategoriaResposta(Guid id, std::string nome, std::string descricao, int peso, bool oneWord,
                      Ref<Resposta> respostaPlayer, Ref<Resposta> respostaOponente);

    Ref<Resposta> RespostaPlayer;
    /// Null until the opponent has played.
    Ref<Resposta> RespostaOponente;
};

/// A round as the server judged it.
class RodadaResultado : public Rodada {
public:
    RodadaResultado(Guid id, std::string letra, int numero, std::vector<Ref<CategoriaResposta>> respostas,
                    TimeSpan tempoPlayer, TimeSpan tempoOponente, TimeSpan tempoRealDeJogo,
                    Domain::ResultadoState resultadoState, int pontuacaoPlayer, int pontuacaoOponente,
                    Ref<Domain::PremiacaoRecebida> premiacaoRecebida);

    bool Finalizada() const { return ResultadoState != ResultadoState::EmAndamento; }
    bool Empatou() const { return ResultadoState == ResultadoState::Empate; }
    bool JogadorGanhou() const { return ResultadoState == ResultadoState::Vitoria; }
    bool OponenteGanhou() const { return ResultadoState == ResultadoState::Derrota; }

    int RarasPlayer() const;
    int RarasOponente() const;
    float PontuacaoAbsolutaPlayer() const;
    float PontuacaoAbsolutaOponente() const;

    void RevelarRespostas() { RevelouRespostas = true; }

    std::vector<Ref<CategoriaResposta>> Respostas;
    TimeSpan TempoPlayer;
    TimeSpan TempoOponente;
    /// The real time of the round that was just sent; zero when the match was merely opened.
    TimeSpan TempoTotal;
    Domain::ResultadoState ResultadoState;
    int PontuacaoPlayer;
    int PontuacaoOponente;
    /// May be null.
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    bool RevelouRespostas = false;
};

using ICategoriaResposta = CategoriaResposta;
using IRodadaResultado = RodadaResultado;

}  // namespace Velkor::Quillo::Domain
