/*
 * Fills the share card from a finished match's result. Init sets up the player part first, then
 * the texts, the best guesses and the percentages. The word appears only if the result holds a
 * guess at the centre, so a lost match can be shared without giving it away.
 */
#include "quillo/controller/secret_word/secret_word_share_screen_controller.h"

#include "base/field_table.h"
#include "quillo/controller/secret_word/guess_item_controller.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/secret_word/secret_word_partida_resultado.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/view/secret_word/secret_word_stats_views.h"
#include "tamsel/engine/scene/base_scene.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using Domain::Posicao;
using Service::TextKey;

FIELD_TABLE(SecretWordShareScreenController, (ModeShareScreenController), BaloonText_, CategoriaText_,
            TotalGuessesText_, GuessAcima_, GuessCorreto_, GuessAbaixo_, GuessesText_, NearText_, OnTheWayText_,
            FarText_, ShareScreenView_);

void SecretWordShareScreenController::Init(const Tamsel::Engine::BaseScene& scene,
                                           const Domain::SecretWordPartidaResultado& resultado) {
    InitWithPlayer(scene);
    BaloonText_->SetTextKey(resultado.PlayerWon ? TextKey::secret_word_share_card_player_wins_baloon
                                                : TextKey::secret_word_share_card_player_loses_baloon);
    CategoriaText_->SetText(resultado.Categoria->Nome);
    TotalGuessesText_->SetNumber(resultado.TotalGuesses);

    // The rows are formatted by the culture of the device's locale, whereas the result scene uses
    // the language of the match.
    const auto language = scene.GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    ShowBestGuesses(resultado, scene.GetService<Service::ILanguageService>()->GetCultureInfo(language));

    GuessesText_->SetNumber(resultado.TotalGuesses);
    NearText_->SetNumber(resultado.NearGuesses);
    OnTheWayText_->SetNumber(resultado.OnTheWayGuesses);
    FarText_->SetNumber(resultado.FarGuesses);
    ShareScreenView_->Setup(resultado.PlayerWon, resultado.NearGuessesPercentual(),
                            resultado.OnTheWayGuessesPercentual(), resultado.FarGuessesPercentual());
}

// Find gives null for a side without a guess. If the player's guesses all fell on the Acima side,
// the Abaixo row is hidden rather than left with the layout's content.
void SecretWordShareScreenController::ShowBestGuesses(const Domain::SecretWordPartidaResultado& resultado,
                                                      const Culture& culture) {
    for (const auto& [side, row] : {std::pair(Posicao::Acima, GuessAcima_), std::pair(Posicao::Abaixo, GuessAbaixo_)}) {
        const Ref<Domain::Guess>* guess = resultado.BestGuesses.Find(side);
        row->SetActive(guess != nullptr);
        if (guess) row->Init(*guess, culture)->UnSelect();
    }
    if (const Ref<Domain::Guess>* found = resultado.BestGuesses.Find(Posicao::Centro)) {
        GuessCorreto_->Init(*found, culture)->Select();
    } else {
        // The word wasn't found, so the row isn't initialised with it and gets only the position
        // 0.
        GuessCorreto_->PositionTextController->SetNumber(0);
    }
}

}  // namespace Velkor::Quillo::Controller
