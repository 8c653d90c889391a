#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// Asks for a rating in the store.
class RateAppSceneData : public NotifiedSceneDataOf<"RateApp", SceneId::RateApp> {
public:
    explicit RateAppSceneData(Action<> roundResultFinishCallback)
        : RoundResultFinishCallback(std::move(roundResultFinishCallback)) {}

    /// Lets the result screen go on.
    const Action<> RoundResultFinishCallback;
};

class RateAppSceneDataResult : public ISceneDataResult {
public:
    explicit RateAppSceneDataResult(Action<> roundResultFinishCallback)
        : RoundResultFinishCallback(std::move(roundResultFinishCallback)) {}

    const Action<> RoundResultFinishCallback;
};

}  // namespace Velkor::Quillo::Controller
