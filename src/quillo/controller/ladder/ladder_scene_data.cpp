/*
 * Decides whether a climbed ladder starts over, which never happens right after a match.
 */
#include "quillo/controller/ladder/ladder_scene_data.h"

#include "quillo/domain/ladder/ladder.h"

namespace Velkor::Quillo::Controller {

bool LadderSceneData::DeveRecomecarLadder() const {
    return !AfterMatch() && Ladder->Completa;
}

}  // namespace Velkor::Quillo::Controller
