#pragma once

#include <string>

#include "base/enum.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class SecretWordGameMode;

NAMED_ENUM(GuessStatus, Unknown = 0, Far, OnTheWay, Near, Correct, Invalid);

/// The side of the secret word on which a guess lies in the alphabet.
NAMED_ENUM(Posicao, Acima = 0, Centro, Abaixo);

/// A guess at the secret word, rated by how far from it it lies in the category's alphabetical list.
class Guess : public virtual Object {
public:
    Guess() = default;
    /// A negative position, for a word that the list lacks, makes an Invalid guess.
    Guess(const Ref<SecretWordGameMode>& config, std::string guessText, int position, int correctGuessIndex,
          int totalWordsInCategory);

    /// In upper case.
    std::string FirstLetter() const;

    /// Makes this the row that stands for the secret word until it is found.
    Ref<Guess> SetAsInitialGuess();
    /// Makes this the row that shows the secret word in the result.
    Ref<Guess> SetAsCorrectGuess(std::string correctAnswerText);

    std::string Text;
    int Distance = -1;  ///< In words, negative before the secret word; the key of the list of guesses.
    int AbsoluteDistance = 0;
    GuessStatus Status = GuessStatus::Unknown;
    Domain::Posicao Posicao = Domain::Posicao::Acima;
};
using IGuess = Guess;

}  // namespace Velkor::Quillo::Domain
