/*
 * Builds a judged answer from its text, verdict and points, and derives its weight from the
 * verdict alone.
 */
#include "quillo/domain/partida/resposta.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

namespace {

float WeightOf(Resultado resultado) {
    switch (resultado) {
        case Resultado::Errado:
            return 0;
        case Resultado::MeioCerto:
            return 0.5f;
        case Resultado::Certo:
        // Raro weighs the same as Certo; the points are passed in separately.
        case Resultado::Raro:
            return 1;
        default:
            throw ArgumentOutOfRangeError("resultAnswerType");
    }
}

}  // namespace

// Resultado is declared before PontuacaoAbsoluta, so Known checks the verdict before WeightOf sees
// it.
Resposta::Resposta(std::string texto, Domain::Resultado resultAnswerType, int valorDaPontuacao)
    : BaseResposta(std::move(texto)),
      Resultado(Known(resultAnswerType, "ResultAnswerType can't be Unknown")),
      Pontuacao(NotNegative(valorDaPontuacao, "valorDaPontuacao")),
      PontuacaoAbsoluta(WeightOf(resultAnswerType)) {}

}  // namespace Velkor::Quillo::Domain
