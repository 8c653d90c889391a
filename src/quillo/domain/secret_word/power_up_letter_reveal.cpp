/*
 * Tracks the letters shown and the price of the next use, two states that change separately.
 */
#include "quillo/domain/secret_word/power_up_letter_reveal.h"

#include <algorithm>

#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/custo/custo.h"

namespace Velkor::Quillo::Domain {

PowerUpLetterReveal::PowerUpLetterReveal(const Ref<PowerUpLetterRevealConfig>& config)
    : Config(config), Custo(config->Custo) {}

int PowerUpLetterReveal::GetLettersToReveal(int similarLettersQuantity, int correctAnswerSize) {
    // With 2 letters guessed and 3 shown, 4 are shown next, up to the word's length.
    LetrasReveladas = std::min(std::max(similarLettersQuantity, LetrasReveladas) + 1, correctAnswerSize);
    TemLetrasParaRevelar = LetrasReveladas < correctAnswerSize;
    return LetrasReveladas;
}

void PowerUpLetterReveal::UsarPowerUp() {
    if (Custo->Tipo() == CustoType::Free) {
        // A free use leaves UsosPagos alone, so it does not raise later prices.
        Custo->Reset();
        return;
    }
    ++UsosPagos;
    // Always reckoned from the configured price: 10 with a step of 5 gives 15, then 20.
    Custo = New<Domain::Custo>(CustoType::Coins, Config->Custo->Valor() + UsosPagos * Config->CustoAdicional);
}

}  // namespace Velkor::Quillo::Domain
