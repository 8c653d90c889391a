/*
 * Spreads one play over several animators and reports a single completion once they are all done.
 * PlayCues creates a Run whose counting callback the cues share. Since Run_ is weak, a run lives
 * on only while a member holds that callback.
 */
#include "tamsel/corvex/kinem/kinemator_group.h"

#include <utility>

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// Counts the completions of one play.
struct KinematorGroup::Run {
    std::string Identity;
    int CountingAmount;
    Action<> OnComplete;
    int OnCompleteCount = 0;

    void CheckOnComplete() {
        // With three cues the third call completes; with none the first does, as 1 >= 0. Emptying
        // OnComplete keeps it from running twice.
        if (++OnCompleteCount >= CountingAmount) std::exchange(OnComplete, nullptr)();
    }
};

FIELD_TABLE(KinematorGroup, (KinematorBase));

bool KinematorGroup::CanPlay(const Handle<KinematorBase>& animator) {
    return animator && animator->IsActiveInHierarchy();
}

void KinematorGroup::PlayCues(const std::vector<Cue>& cues, bool autoPlay, const std::string& playingAnimationGuid,
                              Action<> onComplete, bool callStartCallback) {
    // Dropping the old callback keeps the displaced play from completing, even if its members
    // still report.
    if (Run_ && Run_->Identity != playingAnimationGuid) Run_.Lock()->OnComplete = nullptr;
    const Ref<Run> run = New<Run>(playingAnimationGuid, Lists::Count(cues), std::move(onComplete));
    Run_ = run;
    if (cues.empty()) return run->CheckOnComplete();

    const Action<> check = [run] { run->CheckOnComplete(); };
    for (const auto& [animator, preset, delay] : cues) {
        if (CanPlay(animator)) {
            animator->SetupAnimation(preset, autoPlay, delay, playingAnimationGuid, check, callStartCallback);
        } else {
            check();
        }
    }
}

void KinematorGroup::ImposeInitialState(const Handle<KinematorBase>& animator) const {
    // The last argument keeps members from starting by themselves.
    if (animator) animator->SetInitialState(SetupInitialStateOnAwake, InitialStateKinemationPreset, false);
}

void KinematorGroup::OnCreate() {
    if (!InitialStateOverridenAlready) PropagateInitialState();
}

void KinematorGroup::OnStart() {
    if (PlayOnStart) PlayAnimation(InitialStateKinemationPreset);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
