#pragma once

#include <vector>

#include "base/time_span.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/rodada.h"

namespace Velkor::Quillo::Domain {

class Despesa;

/// The round that the local player plays: its categories, its timing and what was paid during it.
class RodadaJogavel : public Rodada {
public:
    static constexpr TimeSpan MinimumPlayTime = TimeSpan::FromSeconds(8);
    static constexpr TimeSpan TempoMaximo = TimeSpan::FromSeconds(60);

    /// A round that the local player has set up.
    RodadaJogavel(std::string letra, int numero, std::vector<Ref<CategoriaJogavel>> categorias,
                  std::vector<Ref<Despesa>> despesas, bool tutorial);
    /// A round from the server.
    RodadaJogavel(Guid id, std::string letra, int numero, std::vector<Ref<CategoriaJogavel>> categorias,
                  TimeSpan tempoDisponivel);

    bool PowerupsEnabled() const { return !Tutorial; }
    bool Finished() const { return TempoDeJogo > TimeSpan::FromSeconds(3); }
    bool CanDuda() const { return TempoDeJogo > MinimumPlayTime; }

    /// Takes the total time elapsed, until the round is stopped.
    void OnTimePassed(TimeSpan totalTime);
    /// Stops the round and settles the time that counts for it.
    void Duda(GameMode gameMode);
    void AdicionarDespesa(Ref<Despesa> despesa) { Despesas.push_back(std::move(despesa)); }
    /// Needs a hint for every category, and returns this round.
    Ref<RodadaJogavel> SetHints(const std::vector<Ref<Hint>>& hints);

    std::vector<Ref<CategoriaJogavel>> Categorias;
    std::vector<Ref<Despesa>> Despesas;
    TimeSpan TempoDisponivel = TempoMaximo;
    /// What the timer last reported; this is the time sent to the server.
    TimeSpan TempoRealDeJogo;
    /// The real time, until a duda adjusts it to the mode.
    TimeSpan TempoDeJogo;
    /// The local player drew the letter and the categories.
    bool Desafiante = false;
    bool Tutorial = false;
    bool Stopped = false;
};

using IRodadaJogavel = RodadaJogavel;

}  // namespace Velkor::Quillo::Domain
