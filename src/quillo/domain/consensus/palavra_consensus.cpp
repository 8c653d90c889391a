/*
 * Tracks what has been uncovered of one hidden word, with flags that go from false to true and are
 * not taken back here, so repeated calls change nothing.
 */
#include "quillo/domain/consensus/palavra_consensus.h"

#include "base/format.h"

namespace Velkor::Quillo::Domain {

PalavraConsensus::PalavraConsensus(std::string respostaNormalizada, int tamanho, std::string textoHint, int pontuacao,
                                   int posicao, std::vector<Ref<PalavraConsensus>> relacionadas)
    : RespostaNormalizada(std::move(respostaNormalizada)),
      Relacionadas(std::move(relacionadas)),
      Posicao(posicao),
      Tamanho(tamanho),
      Pontuacao(pontuacao),
      TextoHint(std::move(textoHint)) {}

void PalavraConsensus::Revelar(bool acertou) {
    if (Revelada) return;
    Resposta = RespostaNormalizada;
    Revelada = true;
    Acertou = acertou;
    // Hint and length count as uncovered along with the word, so a later RevealSize returns at
    // once and TextoTamanho stays as it was.
    RevelouHint = true;
    RevelouTamanho = true;
}

void PalavraConsensus::RevealSize(const std::string& format) {
    if (RevelouTamanho) return;
    TextoTamanho = Strings::Format(format, Tamanho);
    RevelouTamanho = true;
}

}  // namespace Velkor::Quillo::Domain
