/*
 * Holds the state of a consensus match and derives its outcome from the words and the energy left.
 * Nothing is cached: the end, the victory and the score are worked out from the word flags on each
 * call, so those flags must be set before asking. Power-up use is merely counted here.
 */
#include "quillo/domain/consensus/consensus_partida.h"

#include <algorithm>
#include <functional>

#include "base/lists.h"
#include "base/strings.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"

namespace Velkor::Quillo::Domain {

ConsensusPartida::ConsensusPartida(Ref<Tamsel::Pellum::ILanguage> language, Guid id, Ref<Categoria> categoria,
                                   std::vector<Ref<PalavraConsensus>> palavras, int energiaInicial,
                                   SceneAnalyticsIdentifier origin, TipoPartidaAnalyticsIdentifier tipoPartida)
    : PartidaIdentificavel(id, std::move(language)),
      Palavras(std::move(palavras)),
      EnergiaRestante(energiaInicial),
      Origin(origin),
      TipoPartida(tipoPartida) {
    // Reads the field, since the parameter has been moved from. The test must come before the
    // round is made, which takes the first character of the first normalized answer: "abacate"
    // gives "a".
    if (Palavras.empty() || Palavras.front()->RespostaNormalizada.empty()) throw ArgumentError("palavras");
    Rodada =
        New<ConsensusRodada>(std::move(categoria), Strings::Substring(Palavras.front()->RespostaNormalizada, 0, 1));
}

bool ConsensusPartida::PartidaFinalizada() const {
    // Either condition is enough, so spending the last energy ends the match with words still
    // hidden.
    return EnergiaRestante < 1 || Lists::All(Palavras, &PalavraConsensus::Revelada);
}

bool ConsensusPartida::PlayerWon() const {
    return Lists::All(Palavras, &PalavraConsensus::Acertou);
}

// Also true in the middle of a match: with 2 energy left and 3 of 5 words hit it gives true. Ask
// only after the end.
bool ConsensusPartida::PlayerDesistiu() const {
    return !PlayerWon() && EnergiaRestante > 0;
}

int ConsensusPartida::Pontuacao() const {
    int points = 0;
    for (const Ref<PalavraConsensus>& word : Palavras) {
        // Words revealed without being hit add nothing.
        if (word->Acertou) points += word->Pontuacao;
    }
    return points;
}

std::vector<Ref<PalavraConsensus>> ConsensusPartida::PalavrasErradas() const {
    return Lists::Where(Palavras, std::not_fn(&PalavraConsensus::Revelada));
}

int ConsensusPartida::RevelarLetrasRestantes() const {
    return Lists::CountIf(Palavras, std::not_fn(&PalavraConsensus::RevelouHint));
}

int ConsensusPartida::RevelarTamanhoRestantes() const {
    return Lists::CountIf(Palavras, std::not_fn(&PalavraConsensus::RevelouTamanho));
}

int ConsensusPartida::RevealLetter() const {
    // Goes by the same flag as RevelarLetrasRestantes, so -1 here goes with a count of zero there.
    // The words' order decides which comes first.
    return Lists::FindIndex(Palavras, std::not_fn(&PalavraConsensus::RevelouHint));
}

int ConsensusPartida::RevealSize() const {
    return Lists::FindIndex(Palavras, std::not_fn(&PalavraConsensus::RevelouTamanho));
}

void ConsensusPartida::UsarPowerUp(const Ref<PowerUp>& powerUp) {
    if (powerUp->Tipo == PowerupType::PowerupConsensusHint) ++PowerUpsHintUsados;
    if (powerUp->Tipo == PowerupType::PowerupConsensusSize) ++PowerUpsSizeUsados;
}

void ConsensusPartida::AtualizarRodada(Ref<ConsensusRodada> rodada) {
    if (!rodada) throw InvalidOperationError("rodada");
    Rodada = std::move(rodada);
}

void ConsensusPartida::ConsumirEnergia() {
    // Stops at zero, so a surplus call can't create a debt that AdicionaEnergia would have to pay
    // off first.
    EnergiaRestante = std::max(EnergiaRestante - 1, 0);
}

void ConsensusPartida::FinalizaPartida() {
    // Measured from the construction of this object; a second call overwrites the duration with a
    // longer one.
    TempoPartida = DateTime::Now() - InicioDaPartida;
}

}  // namespace Velkor::Quillo::Domain
