/*
 * Writes the name of a game mode into a set of texts and passes the mode's state to a view.
 */
#include "quillo/controller/game_mode/game_mode_setup_controller.h"

#include <optional>

#include "base/field_table.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/game_mode/game_mode_views.h"

namespace Velkor::Quillo::Controller {

using Domain::GameMode;
using Service::TextKey;

FIELD_TABLE(GameModeSetupController, (Component), GameModeSetupView_, TextControllerList_);

namespace {

// Classic gives classic_game_mode_name_label; a mode outside the four cases gives nullopt, and
// Init then leaves the texts as they were.
std::optional<TextKey> NameOf(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Classic:
            return TextKey::classic_game_mode_name_label;
        case GameMode::Zen:
            return TextKey::zen_game_mode_name_label;
        case GameMode::Marathon:
            return TextKey::marathon_game_mode_name_label;
        case GameMode::Ladder:
            return TextKey::ladder_game_mode_name_label;
        default:
            return std::nullopt;
    }
}

}  // namespace

Handle<GameModeSetupController> GameModeSetupController::Init(GameMode gameMode) {
    if (const auto name = NameOf(gameMode)) {
        for (const auto& text : TextControllerList_) text->SetTextKey(*name);
    }
    // Runs for modes without a name too, so the view is set up even where the texts are not.
    GameModeSetupView_->SetupGameMode(Engine::GameModeExtensions::ToViewState(gameMode));
    return this;
}

}  // namespace Velkor::Quillo::Controller
