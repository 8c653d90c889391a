/*
 * Gathers the outcome of a secret-word match and scales its closeness counts against each other.
 * The constructor moves its parts in before checking the required ones, and ShareOfLargest relies
 * on the counts that it stored.
 */
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"

#include <algorithm>

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

SecretWordPartidaResultado::SecretWordPartidaResultado(Ref<Tamsel::Pellum::ILanguage> language,
                                                       Ref<Domain::Categoria> categoria, std::string correctAnswer,
                                                       int totalGuesses, int nearGuesses, int onTheWayGuesses,
                                                       int farGuesses, Ref<Domain::PremiacaoRecebida> premiacaoRecebida,
                                                       bool playerWon, OrderedMap<Posicao, Ref<Guess>> guesses,
                                                       Ref<Domain::PlayerRefresh> playerRefresh,
                                                       Ref<Domain::DoubleXpRewardedInfo> doubleXpRewardedInfo)
    : Language(std::move(language)),
      Categoria(std::move(categoria)),
      SecretWord(std::move(correctAnswer)),
      PremiacaoRecebida(std::move(premiacaoRecebida)),
      PlayerWon(playerWon),
      BestGuesses(std::move(guesses)),
      PlayerRefresh(std::move(playerRefresh)),
      DoubleXpRewardedInfo(std::move(doubleXpRewardedInfo)) {
    // The checks read the members, since the parameters have been moved from. The prize, refresh
    // and double XP references are not required here.
    if (!Language) throw NullReferenceError("language");
    if (!Categoria) throw NullReferenceError("categoria");
    if (SecretWord.empty()) throw NullReferenceError("correctAnswer");
    // The total comes from the caller and is not compared with the sum of the three counts.
    TotalGuesses = NotNegative(totalGuesses, "totalGuesses");
    NearGuesses = NotNegative(nearGuesses, "nearGuesses");
    OnTheWayGuesses = NotNegative(onTheWayGuesses, "onTheWayGuesses");
    FarGuesses = NotNegative(farGuesses, "farGuesses");
}

float SecretWordPartidaResultado::ShareOfLargest(int count) const {
    const int largest = std::max({NearGuesses, OnTheWayGuesses, FarGuesses});
    // Counts of 2, 8 and 4 give 0.25, 1 and 0.5. With no counted guesses the largest is 0, and the
    // test avoids a division by zero. The casts keep the fraction that integer division would
    // drop.
    return largest == 0 ? 0.0f : static_cast<float>(count) / static_cast<float>(largest);
}

}  // namespace Velkor::Quillo::Domain
