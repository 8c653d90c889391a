/*
 * Holds the points of a marathon run and derives a level from the streak bonus when the score is
 * built.
 */
#include "quillo/domain/marathon/marathon_score.h"

#include "base/errors.h"
#include "base/format.h"

namespace Velkor::Quillo::Domain {

namespace {

// Each level spans two points up to 7: a bonus of 3 gives Level1, 4 gives Level2, and 8 or more
// gives Level4.
MarathonScore::PontuacaoAdicionalLevel LevelOf(int bonus) {
    using enum MarathonScore::PontuacaoAdicionalLevel;
    if (bonus < 2) return Level0;
    if (bonus < 4) return Level1;
    if (bonus < 6) return Level2;
    if (bonus < 8) return Level3;
    return Level4;
}

}  // namespace

MarathonScore::MarathonScore(int pontuacao, int streak) : Pontuacao(pontuacao), Streak(streak) {}

MarathonScore::MarathonScore(int pontuacao, int streak, int pontuacaoAdicional)
    : Pontuacao(pontuacao),
      Streak(streak),
      PontuacaoAdicional(pontuacaoAdicional),
      PontuacaoLevel(LevelOf(pontuacaoAdicional)) {}

// Adds to Pontuacao alone; the streak, bonus and level stay as they were built.
void MarathonScore::AddScore(int score) {
    if (score <= 0) {
        throw ArgumentError(Strings::Format("Score cannot be less than or equal to zero. Value: {0}", score));
    }
    Pontuacao += score;
}

}  // namespace Velkor::Quillo::Domain
