#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "tamsel/corvex/kinem/kinemation_tween_converter.h"
#include "tamsel/corvex/kinem/player_converters.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// Runs the steps of all animators, each under an id, and knows which ids belong to which object.
class KinemationPlayer final : public virtual Object {
public:
    static KinemationPlayer& Current();

    int GetNewAnimationId() { return LastId_++; }
    /// Opens the sequence that the next steps are added to. -1 loops never end.
    void CreateAnimationById(const AnyObject& object, int id, bool autoPlay, Action<> onComplete, int loops);

    /// Adds the step to the sequence that was opened last.
    void PlayKinemationSetup(const StepContext& step) { PlayKinemationSetupByType(step, false, false); }
    /// Writes the step's starting values.
    void SetupInitialState(const StepContext& step, bool resetTransformOnInit) {
        PlayKinemationSetupByType(step, resetTransformOnInit, true);
    }
    /// Hands the step to the player converter of its type, for the play or for its starting values.
    void PlayKinemationSetupByType(const StepContext& step, bool resetTransformOnInit, bool setupInitialState);

    void Play(int id) { SetupKinemationConverter().Play(id); }
    void Pause(int id) { SetupKinemationConverter().Pause(id); }
    void PlayAllAnimFromObj(const AnyObject& object);
    void PauseAllAnimFromObj(const AnyObject& object);

    // What is killed does not complete.
    void Kill(int id) { SetupKinemationConverter().Kill(id); }
    /// Does nothing unless the id is one of the object's.
    void KillAnimIdFrom(int id, const AnyObject& object);
    void KillAllAnimationsFrom(const AnyObject& object);

    int GetTotalActiveTweens() { return SetupKinemationConverter().GetTotalActiveTweens(); }

private:
    /// The one converter of the stage, made when it is first needed.
    KinemationConverter& SetupKinemationConverter();

    void AddIdToObjectList(const AnyObject& object, int id);
    std::vector<int> IdsOf(const AnyObject& object) const;
    void LogCounts();

    int LastId_ = 0;
    std::unique_ptr<KinemationConverter> KinemationConverter_;
    /// By the instance id of the object.
    std::unordered_map<int, std::vector<int>> CreatedIdsLists_;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
