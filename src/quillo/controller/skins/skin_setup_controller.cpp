/*
 * Reduces what two players wear to six optional skin ids and passes them to the view in one call.
 * Both overloads of Setup end there; they differ in whether a player's skins come as one object or
 * piece by piece.
 */
#include "quillo/controller/skins/skin_setup_controller.h"

#include "base/field_table.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/view/skins/skin_views.h"

namespace Velkor::Quillo::Controller {

using Domain::Collectible;
using Domain::PlayerCollectible;

FIELD_TABLE(SkinSetupController, (Component), SkinsSetupView_);

namespace {

// A SkinId can be empty, and a value-initialised SkinIds has all three empty.
struct SkinIds {
    View::SkinId Theme;
    View::SkinId Timer;
    View::SkinId Frame;
};

// A player without an equipped set gets three empty ids, so the view is called in the same way
// either way.
SkinIds IdsOf(const Ref<PlayerCollectible>& equipped) {
    return equipped ? SkinIds{equipped->Theme, equipped->Timer, equipped->Frame} : SkinIds{};
}

View::SkinId IdOf(const Ref<Collectible>& collectible) {
    // The explicit SkinId gives the conditional a type to which nullopt converts.
    return collectible ? View::SkinId(collectible->Identificador) : std::nullopt;
}

}  // namespace

void SkinSetupController::Setup(const Ref<PlayerCollectible>& playerCollectibles,
                                const Ref<PlayerCollectible>& opponentCollectibles) {
    const SkinIds player = IdsOf(playerCollectibles);
    const SkinIds opponent = IdsOf(opponentCollectibles);
    // Theme, timer, frame, first the player's and then the opponent's: all six share one type, so
    // a swap would compile.
    SkinsSetupView_->Setup(player.Theme, player.Timer, player.Frame, opponent.Theme, opponent.Timer, opponent.Frame);
}

// Each piece may be null by itself: a null playerTheme empties that id alone and leaves the timer
// and frame as given.
void SkinSetupController::Setup(const Ref<Collectible>& playerTheme, const Ref<Collectible>& playerTimer,
                                const Ref<Collectible>& playerFrame, const Ref<Collectible>& opponentTheme,
                                const Ref<Collectible>& opponentTimer, const Ref<Collectible>& opponentFrame) {
    SkinsSetupView_->Setup(IdOf(playerTheme), IdOf(playerTimer), IdOf(playerFrame), IdOf(opponentTheme),
                           IdOf(opponentTimer), IdOf(opponentFrame));
}

}  // namespace Velkor::Quillo::Controller
