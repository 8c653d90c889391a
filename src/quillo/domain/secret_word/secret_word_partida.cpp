/*
 * Keeps the tallies of a secret-word match: power-ups used, rated guesses by closeness, and the
 * best guess on each side. Construction sets the start time and makes a new power-up from its
 * configuration; FinalizaPartida later measures the time from that start.
 */
#include "quillo/domain/secret_word/secret_word_partida.h"

#include "base/strings.h"

namespace Velkor::Quillo::Domain {

SecretWordResposta::SecretWordResposta(std::string texto, int position)
    : BaseResposta(std::move(texto)), Position(position) {
    // The list counts from 0; -1 is left to the default constructor's unset answer.
    if (position < 0) throw ArgumentError("position");
    if (Texto().empty()) throw ArgumentError("texto");
}

std::string SecretWordResposta::FirstLetter() const {
    return Strings::ToUpper(Strings::Substring(Texto(), 0, 1));
}

SecretWordPartida::SecretWordPartida(Ref<Domain::Categoria> categoria, Ref<Tamsel::Pellum::ILanguage> language,
                                     int totalWordsInCategory, Ref<SecretWordResposta> secretWord,
                                     const Ref<PowerUpLetterRevealConfig>& powerUpLetterRevealConfig,
                                     SceneAnalyticsIdentifier origin, TipoPartidaAnalyticsIdentifier tipoPartida)
    : PartidaIdentificavel(Guid::NewGuid(), std::move(language)),
      Categoria(std::move(categoria)),
      TotalWordsInCategory(totalWordsInCategory),
      SecretWord(std::move(secretWord)),
      Origin(origin),
      TipoPartida(tipoPartida),
      PowerUpLetterReveal(New<IPowerUpLetterReveal>(powerUpLetterRevealConfig)) {
    if (TotalWordsInCategory < 1) throw ArgumentError("totalWordsInCategory");
    // Tests the member, because the parameter of the same name was moved from above.
    if (!Categoria) throw ArgumentError("categoria");
}

void SecretWordPartida::UsarPowerUpRevealLetters() {
    PowerUpLetterReveal->UsarPowerUp();
    ++PowerUpsUsados;
}

void SecretWordPartida::UpdateGuesses(const Ref<Guess>& guess, GuessStatus guessStatus) {
    Ref<Guess>& best = BestGuesses[guess->Posicao];
    // The first guess on a side fills its null entry. On a tie the earlier guess stays, so a
    // second one at distance 7 does not replace the first.
    if (!best || guess->AbsoluteDistance < best->AbsoluteDistance) best = guess;

    switch (guessStatus) {
        case GuessStatus::Near:
        case GuessStatus::Correct:
            ++NearGuesses;
            break;
        case GuessStatus::OnTheWay:
            ++OnTheWayGuesses;
            break;
        case GuessStatus::Far:
            ++FarGuesses;
            break;
        default:
            // Leaves before the total is raised, so TotalGuesses grows only together with one of
            // the three counters.
            return;
    }
    ++TotalGuesses;
}

void SecretWordPartida::FinalizaPartida() {
    // A second call would measure again from the same start and replace the duration.
    TempoPartida = DateTime::Now() - InicioDaPartida;
}

}  // namespace Velkor::Quillo::Domain
