/*
 * Defines what a scene change must carry to open a consensus round, which needs no data, or its
 * result screen, which needs the finished result.
 */
#pragma once

#include <utility>

#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class ConsensusPartidaResultado;
}

namespace Velkor::Quillo::Controller {

/// A consensus round.
class ConsensusRoundSceneData : public SceneDataOf<"ConsensusRound", SceneId::ConsensusRound> {};

/// The end of a consensus match.
class ConsensusRoundResultSceneData : public SceneDataOf<"ConsensusRoundResults", SceneId::ConsensusRoundResult> {
public:
    explicit ConsensusRoundResultSceneData(Ref<Domain::ConsensusPartidaResultado> partidaResultado)
        : PartidaResultado(std::move(partidaResultado)) {}

    // Const, so the result cannot be replaced once the scene is pushed.
    const Ref<Domain::ConsensusPartidaResultado> PartidaResultado;
};

}  // namespace Velkor::Quillo::Controller
