#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

/// The points and the streak of a marathon run.
class MarathonScore {
public:
    NESTED_ENUM(PontuacaoAdicionalLevel, Unknown = 0, Level0, Level1, Level2, Level3, Level4);

    MarathonScore() = default;
    /// A score without a bonus level.
    MarathonScore(int pontuacao, int streak);
    MarathonScore(int pontuacao, int streak, int pontuacaoAdicional);

    /// Refuses anything but a positive score.
    void AddScore(int score);

    int Pontuacao = 0;
    int Streak = 0;
    int PontuacaoAdicional = 0;  ///< The streak bonus that the last answer earned.
    int AdicionalStreak = 0;
    PontuacaoAdicionalLevel PontuacaoLevel = PontuacaoAdicionalLevel::Unknown;
    bool Acertou = false;
};
using IMarathonScore = MarathonScore;

}  // namespace Velkor::Quillo::Domain
