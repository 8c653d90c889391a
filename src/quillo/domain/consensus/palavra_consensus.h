#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "quillo/domain/partida/resposta.h"

namespace Velkor::Quillo::Domain {

/// One of the hidden words of a consensus match. Whatever is uncovered of it stays uncovered.
class PalavraConsensus : public IBaseResposta {
public:
    PalavraConsensus(std::string respostaNormalizada, int tamanho, std::string textoHint, int pontuacao, int posicao,
                     std::vector<Ref<PalavraConsensus>> relacionadas = {});

    std::string Texto() const override { return Resposta; }
    bool ContemRelacionadas() const { return !Relacionadas.empty(); }

    /// Only the first call counts, so a miss never turns into a hit.
    void Revelar(bool acertou);
    void RevealLetter() { RevelouHint = true; }
    /// The format takes the length as {0}.
    void RevealSize(const std::string& format);

    std::string Resposta;  ///< What is shown of the word: nothing until it is revealed.
    std::string RespostaNormalizada;
    std::vector<Ref<PalavraConsensus>> Relacionadas;  ///< Other forms that count for this word.
    int Posicao;                                      ///< Its index in the list that holds it.
    bool Revelada = false;
    bool Acertou = false;
    int Tamanho;
    int Pontuacao;
    bool RevelouHint = false;
    bool RevelouTamanho = false;
    std::string TextoHint;
    std::string TextoTamanho;
};
using IPalavraConsensus = PalavraConsensus;

/// The server's verdict on one guess.
class ConsensusResposta {
public:
    Domain::Resultado Resultado = Domain::Resultado::Unknown;
    int Posicao = -1;  ///< The index of the word that it matched; negative for none.
};
using IConsensusResposta = ConsensusResposta;

}  // namespace Velkor::Quillo::Domain
