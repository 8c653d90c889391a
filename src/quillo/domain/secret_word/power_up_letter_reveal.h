#pragma once

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class Custo;
class PowerUpLetterRevealConfig;

/// Shows the secret word letter by letter, at a price that rises with each paid use.
class PowerUpLetterReveal {
public:
    explicit PowerUpLetterReveal(const Ref<PowerUpLetterRevealConfig>& config);

    /// How many leading letters to show now: one more than the player has seen or has guessed.
    int GetLettersToReveal(int similarLettersQuantity, int correctAnswerSize);
    /// Records a use, after its cost was paid.
    void UsarPowerUp();

    Ref<PowerUpLetterRevealConfig> Config;
    /// Of the next use. It starts as the configuration's own object, so that a tutorial can make it free.
    Ref<Domain::Custo> Custo;
    bool TemLetrasParaRevelar = true;
    int UsosPagos = 0;
    int LetrasReveladas = 0;
};
using IPowerUpLetterReveal = PowerUpLetterReveal;

}  // namespace Velkor::Quillo::Domain
