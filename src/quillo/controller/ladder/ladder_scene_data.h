#pragma once

#include <utility>

#include "base/ref.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class Ladder;
class LadderIdentificavel;
class LadderRoundInfo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

/// A ladder and its challengers.
class LadderSceneData : public NotifiedSceneDataOf<"Ladder", SceneId::Ladder> {
public:
    explicit LadderSceneData(Ref<Domain::LadderIdentificavel> ladder,
                             Ref<Domain::LadderRoundInfo> lastRoundInfo = nullptr)
        : Ladder(std::move(ladder)), LastRoundInfo(std::move(lastRoundInfo)) {}

    bool AfterMatch() const { return static_cast<bool>(LastRoundInfo); }
    /// The ladder has been climbed, and is to start over.
    bool DeveRecomecarLadder() const;

    const Ref<Domain::LadderIdentificavel> Ladder;
    /// The round just played, if any.
    const Ref<Domain::LadderRoundInfo> LastRoundInfo;
};

class LadderLobbySceneDataResult : public ISceneDataResult {
public:
    explicit LadderLobbySceneDataResult(Ref<Domain::Ladder> ladder) : Ladder(std::move(ladder)) {}

    const Ref<Domain::Ladder> Ladder;
};

/// Explains the ladder.
class LadderInfoModalSceneData : public NotifiedSceneDataOf<"LadderInfoModal", SceneId::LadderInfoModal> {
public:
    explicit LadderInfoModalSceneData(bool isFirstTimeShowing) : IsFirstTimeShowing(isFirstTimeShowing) {}

    bool IsFirstTimeShowing;
};

}  // namespace Velkor::Quillo::Controller
