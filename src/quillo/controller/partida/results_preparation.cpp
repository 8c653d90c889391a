/*
 * Prepares two scenes in turn, testing `waiting` only after the first, since that screen may close
 * during the await.
 */
#include "quillo/controller/partida/results_preparation.h"

#include "engine/assets/assets.h"
#include "quillo/controller/partida/partida_scene_data.h"

namespace Velkor::Quillo::Controller {

Task<> PrepareRoundResults(Handle<Component> waiting) {
    co_await Assets::PrepareScene(RoundResultSceneData::NameOfScene());
    if (waiting) co_await Assets::PrepareScene(GameScoreSceneData::NameOfScene());
}

}  // namespace Velkor::Quillo::Controller
