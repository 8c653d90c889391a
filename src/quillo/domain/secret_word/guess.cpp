/*
 * Rates a guess by its distance from the secret word as a percentage of the category's word count,
 * and notes the side it lies on. The two setters turn an existing Guess into a row for the secret
 * word itself and return that same object.
 */
#include "quillo/domain/secret_word/guess.h"

#include <cstdlib>

#include "base/strings.h"
#include "quillo/domain/config/game_mode_config.h"

namespace Velkor::Quillo::Domain {

namespace {

GuessStatus Rate(const SecretWordGameMode& config, int absoluteDistance, int totalWords) {
    if (absoluteDistance == 0) return GuessStatus::Correct;
    const float percent = static_cast<float>(absoluteDistance) / static_cast<float>(totalWords) * 100.0f;
    // A share equal to a limit gets the closer status. With 200 words and limits of 5 and 20, a
    // distance of 8 (4 percent) is Near, 30 (15) is OnTheWay and 50 (25) is Far.
    if (percent > config.PercentualAcertoOnTheWay) return GuessStatus::Far;
    return percent > config.PercentualAcertoNear ? GuessStatus::OnTheWay : GuessStatus::Near;
}

Posicao SideOf(int distance) {
    if (distance == 0) return Posicao::Centro;
    return distance < 0 ? Posicao::Acima : Posicao::Abaixo;
}

}  // namespace

Guess::Guess(const Ref<SecretWordGameMode>& config, std::string guessText, int position, int correctGuessIndex,
             int totalWordsInCategory) {
    // Without a position there is no distance to rate, so Text stays empty and Distance keeps its
    // -1.
    if (position < 0) {
        Status = GuessStatus::Invalid;
        return;
    }
    Text = std::move(guessText);
    Distance = position - correctGuessIndex;
    AbsoluteDistance = std::abs(Distance);
    Status = Rate(*config, AbsoluteDistance, totalWordsInCategory);
    Posicao = SideOf(Distance);
}

std::string Guess::FirstLetter() const {
    return Strings::ToUpper(Strings::Substring(Text, 0, 1));
}

Ref<Guess> Guess::SetAsInitialGuess() {
    Distance = 0;
    Status = GuessStatus::Unknown;
    return this;
}

Ref<Guess> Guess::SetAsCorrectGuess(std::string correctAnswerText) {
    Text = std::move(correctAnswerText);
    Distance = 0;
    Status = GuessStatus::Correct;
    return this;
}

}  // namespace Velkor::Quillo::Domain
