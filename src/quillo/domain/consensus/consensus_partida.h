#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/consensus/palavra_consensus.h"
#include "quillo/domain/partida/partida_identificavel.h"

namespace Velkor::Quillo::Domain {

class Categoria;
class ConsensusRodada;
class Despesa;
class PowerUp;

/// A consensus match: find the words that players give most often, before the energy runs out.
class ConsensusPartida : public PartidaIdentificavel {
public:
    /// The first word gives the match its letter, so there must be one.
    ConsensusPartida(Ref<Tamsel::Pellum::ILanguage> language, Guid id, Ref<Categoria> categoria,
                     std::vector<Ref<PalavraConsensus>> palavras, int energiaInicial, SceneAnalyticsIdentifier origin,
                     TipoPartidaAnalyticsIdentifier tipoPartida);

    bool PartidaFinalizada() const;
    bool PlayerWon() const;
    /// For a match that has ended: energy was left, and so were words.
    bool PlayerDesistiu() const;
    /// The points of the words that were hit.
    int Pontuacao() const;
    /// The words that are still hidden.
    std::vector<Ref<PalavraConsensus>> PalavrasErradas() const;

    // How many words each power-up could still be used on.
    int RevelarLetrasRestantes() const;
    int RevelarTamanhoRestantes() const;
    // The index of the word that each power-up would be used on next, or -1.
    int RevealLetter() const;
    int RevealSize() const;

    void AdicionarDespesa(Ref<Despesa> despesa) { Despesas.push_back(std::move(despesa)); }
    void LimparDespesas() { Despesas.clear(); }
    void UsarPowerUp(const Ref<PowerUp>& powerUp);
    void AtualizarRodada(Ref<ConsensusRodada> rodada);
    void AdicionaEnergia() { ++EnergiaRestante; }
    void ConsumirEnergia();
    void DefinirResultadoTentativa(Ref<ConsensusResposta> resposta) { RespostaAtual = std::move(resposta); }
    /// Fixes the match's duration.
    void FinalizaPartida();

    std::vector<Ref<PalavraConsensus>> Palavras;
    int EnergiaRestante;
    Ref<ConsensusRodada> Rodada;
    std::vector<Ref<Despesa>> Despesas;  ///< Those that the server has not been told of.
    int PowerUpsHintUsados = 0;
    int PowerUpsSizeUsados = 0;
    Ref<ConsensusResposta> RespostaAtual;  ///< The verdict on the latest guess.
    TimeSpan TempoPartida;
    SceneAnalyticsIdentifier Origin;
    TipoPartidaAnalyticsIdentifier TipoPartida;
    DateTime InicioDaPartida = DateTime::Now();
    std::vector<std::string> RespostasEnviadas;  ///< The wrong guesses that have cost energy already.
};
using IConsensusPartida = ConsensusPartida;

}  // namespace Velkor::Quillo::Domain
