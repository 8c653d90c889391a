/*
 * Carries the figures of one finished match from its constructor to whoever shows the result. The
 * three percentage methods pass their own count to ShareOfLargest, so the bars are scaled against
 * each other and not against TotalGuesses.
 */
#pragma once

#include <string>

#include "base/ordered_map.h"
#include "quillo/domain/secret_word/guess.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Domain {

class Categoria;
class DoubleXpRewardedInfo;
class PlayerRefresh;
class PremiacaoRecebida;

/// A finished secret-word match, won or given up.
class SecretWordPartidaResultado {
public:
    // The four counts are neighbouring ints, so the compiler accepts them in any order: keep
    // total, near, on the way, far.
    SecretWordPartidaResultado(Ref<Tamsel::Pellum::ILanguage> language, Ref<Domain::Categoria> categoria,
                               std::string correctAnswer, int totalGuesses, int nearGuesses, int onTheWayGuesses,
                               int farGuesses, Ref<Domain::PremiacaoRecebida> premiacaoRecebida, bool playerWon,
                               OrderedMap<Posicao, Ref<Guess>> guesses, Ref<Domain::PlayerRefresh> playerRefresh,
                               Ref<Domain::DoubleXpRewardedInfo> doubleXpRewardedInfo);

    // The lengths of the three closeness bars, from 0 to 1: the largest count fills its bar.
    float NearGuessesPercentual() const { return ShareOfLargest(NearGuesses); }
    // With 2 near, 4 on the way and 1 far, the bars are 0.5, 1 and 0.25.
    float OnTheWayGuessesPercentual() const { return ShareOfLargest(OnTheWayGuesses); }
    float FarGuessesPercentual() const { return ShareOfLargest(FarGuesses); }

    Ref<Tamsel::Pellum::ILanguage> Language;
    // The member hides the class of the same name within this scope, hence the Domain:: qualifier.
    Ref<Domain::Categoria> Categoria;
    std::string SecretWord;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;  ///< Null without a prize.
    int TotalGuesses = 0;
    int NearGuesses = 0;
    int OnTheWayGuesses = 0;
    int FarGuesses = 0;
    // Has no default, so the constructor must set it.
    bool PlayerWon;
    OrderedMap<Posicao, Ref<Guess>> BestGuesses;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
    Ref<Domain::DoubleXpRewardedInfo> DoubleXpRewardedInfo;  ///< Null without an offer.

private:
    float ShareOfLargest(int count) const;
};
using ISecretWordPartidaResultado = SecretWordPartidaResultado;

}  // namespace Velkor::Quillo::Domain
