/*
 * Declares the share card of a secret-word match, which adds the match's texts, three guess rows
 * and a view to the shared share screen. Init has to run before the card is shared, since it puts
 * the result into them.
 */
#pragma once

#include "base/culture.h"
#include "quillo/controller/share/mode_share_screen_controller.h"

namespace Velkor::Quillo::Domain {
class SecretWordPartidaResultado;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class SecretWordShareScreenView;
}

namespace Velkor::Quillo::Controller {

class GuessItemController;

/// The poster of a secret-word match: the closest guesses on either side, and the word only if it was found.
class SecretWordShareScreenController : public ModeShareScreenController {
    REFLECTED(SecretWordShareScreenController);

public:
    void Init(const Tamsel::Engine::BaseScene& scene, const Domain::SecretWordPartidaResultado& resultado);

private:
    // Fills the rows above, at and below the word; it is kept apart from Init because a row may
    // have no guess to show.
    void ShowBestGuesses(const Domain::SecretWordPartidaResultado& resultado, const Culture& culture);

    Handle<Engine::TextController> BaloonText_;
    Handle<Engine::TextController> CategoriaText_;
    Handle<Engine::TextController> TotalGuessesText_;
    Handle<GuessItemController> GuessAcima_;
    // Gets a guess only when the word was found; otherwise just its position number is set.
    Handle<GuessItemController> GuessCorreto_;
    Handle<GuessItemController> GuessAbaixo_;
    Handle<Engine::TextController> GuessesText_;
    Handle<Engine::TextController> NearText_;
    Handle<Engine::TextController> OnTheWayText_;
    Handle<Engine::TextController> FarText_;
    Handle<View::SecretWordShareScreenView> ShareScreenView_;
};

}  // namespace Velkor::Quillo::Controller
