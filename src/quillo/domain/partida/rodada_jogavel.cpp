/*
 * Times a round until a duda stops it, and attaches the hints to its categories. OnTimePassed
 * feeds two clocks; Duda then adjusts TempoDeJogo to the mode, while TempoRealDeJogo stays as
 * measured.
 */
#include "quillo/domain/partida/rodada_jogavel.h"

#include <algorithm>

#include "base/format.h"
#include "base/lists.h"
#include "base/logging.h"

namespace Velkor::Quillo::Domain {

// TempoDisponivel is not passed in and stays at TempoMaximo.
RodadaJogavel::RodadaJogavel(std::string letra, int numero, std::vector<Ref<CategoriaJogavel>> categorias,
                             std::vector<Ref<Despesa>> despesas, bool tutorial)
    : Rodada(std::move(letra), numero),
      Categorias(std::move(categorias)),
      Despesas(std::move(despesas)),
      Desafiante(true),
      Tutorial(tutorial) {}

RodadaJogavel::RodadaJogavel(Guid id, std::string letra, int numero, std::vector<Ref<CategoriaJogavel>> categorias,
                             TimeSpan tempoDisponivel)
    : Rodada(id, std::move(letra), numero),
      Categorias(std::move(categorias)),
      TempoDisponivel(std::min(tempoDisponivel, TempoMaximo)) {
    // Tests the time as given, before the cap: 90 seconds become 60, 8 are accepted and 5 throw.
    if (tempoDisponivel < MinimumPlayTime) {
        throw ArgumentError(Strings::Format("Available time must be > 0 and >= {0}", MinimumPlayTime.Seconds()));
    }
}

void RodadaJogavel::OnTimePassed(TimeSpan totalTime) {
    // A later tick would overwrite the time that Duda settled.
    if (Stopped) return;
    TempoRealDeJogo = totalTime;
    TempoDeJogo = totalTime;
}

void RodadaJogavel::Duda(GameMode gameMode) {
    Stopped = true;
    if (TempoDeJogo < MinimumPlayTime) {
        throw InvalidOperationError(
            Strings::Format("Play time can't be less than {0} seconds", MinimumPlayTime.Seconds()));
    }
    if (gameMode == GameMode::Classic || gameMode == GameMode::Ladder) {
        // With 45 seconds available, a duda at 47 counts as 45 and one at 20 as 20.
        TempoDeJogo = std::min(TempoDeJogo, TempoDisponivel);
    } else if (gameMode == GameMode::Zen) {
        // Zen counts the full 60 seconds, however long was played.
        TempoDeJogo = TempoMaximo;
    } else {
        // Only logged, so TempoDeJogo keeps the measured time.
        Log::E(this, ArgumentError(Strings::Format("Duda sent in a game mode without duda mechanic: {0}", gameMode)));
    }
}

Ref<RodadaJogavel> RodadaJogavel::SetHints(const std::vector<Ref<Hint>>& hints) {
    for (const Ref<CategoriaJogavel>& categoria : Categorias) {
        // Matched by category id, so the order of the hints does not matter.
        categoria->SetHint(
            Lists::First(hints, [&](const Ref<Hint>& hint) { return hint->CategoriaId == categoria->Id; }));
    }
    return this;
}

}  // namespace Velkor::Quillo::Domain
