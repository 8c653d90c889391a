#pragma once

#include <string>
#include <vector>

#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// An animator that plays other animators, and completes when all of them have. Inactive ones count as done.
class KinematorGroup : public KinematorBase {
    REFLECTED(KinematorGroup);

protected:
    /// One member's part in a play.
    struct Cue {
        Handle<KinematorBase> Animator;
        KinemationPreset Preset;
        float Delay;
    };

    static bool CanPlay(const Handle<KinematorBase>& animator);

    void PlayCues(const std::vector<Cue>& cues, bool autoPlay, const std::string& playingAnimationGuid,
                  Action<> onComplete, bool callStartCallback);
    void ImposeInitialState(const Handle<KinematorBase>& animator) const;

    void OnCreate() override;
    void OnStart() override;

private:
    struct Run;

    /// The members' callbacks own it.
    Weak<Run> Run_;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
