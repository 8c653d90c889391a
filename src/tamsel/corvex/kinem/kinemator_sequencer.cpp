/*
 * Plays the animators listed under a preset, each with a preset and start delay of its own.
 * Dynamic values wait here until a play begins and are then handed to the active members, before
 * PlayCues starts them. Play uses the values up, while SetupAnimation, through which an outer
 * group drives the sequencer, leaves them pending for later calls. Pausing and resuming reach the
 * members that were active when the last play with a setup began.
 */
#include "tamsel/corvex/kinem/kinemator_sequencer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/rounding.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

// Passes the flight through the overload that fits MoveToType, then the count in both forms, since
// the receiver may use either. The integer form gets rounded ends: 0 to 9.7 becomes 0 to 10.
void HandOver(const AnimationExtraAttr& values, KinematorBase& animator) {
    using enum AnimationExtraAttr::moveToType;
    const Action<>& onReached = values.OnEachTargetReached;
    if (values.MoveToType == SceneObject) animator.SetDynamicAnimation(values.FromTarget, values.ToTarget, onReached);
    if (values.MoveToType == Bag) animator.SetDynamicAnimation(values.FromBagItem, values.ToBagItem, onReached);
    if (values.MoveToType == Pos) animator.SetDynamicAnimation(values.ToPos, onReached);
    animator.SetDynamicAnimation(values.FromValue, values.ToValue, values.UpdatedFloatValue);
    animator.SetDynamicAnimation(RoundToInt(values.FromValue), RoundToInt(values.ToValue), values.UpdatedIntValue);
}

}  // namespace

FIELD_TABLE(KinematorSequencer::KinematorSetup, (), KinematorBase, KinemationPreset, StartDelay);
FIELD_TABLE(KinematorSequencer::KinemationSetup, (), KinemationPreset, KinematorSetupList);
FIELD_TABLE(KinematorSequencer, (KinematorGroup), KinemationSetupList);

// Steps run side by side, so the latest end counts and not the sum: a delay of 0.5 with a duration
// of 1 ends at 1.5, later than an undelayed step of 1.2.
float KinematorSequencer::KinemationSetup::GetTotalDuration() const {
    float longest = 0;
    for (const auto& [animator, preset, startDelay] : KinematorSetupList) {
        if (animator) longest = std::max(longest, startDelay + animator->GetAnimDuration(preset));
    }
    return longest;
}

// The first entry for a preset wins. The pointer leads into KinemationSetupList, so it must not be
// kept across code that may change the list.
const KinematorSequencer::KinemationSetup* KinematorSequencer::FindSetup(KinemationPreset preset) const {
    const auto found = std::ranges::find(KinemationSetupList, preset, &KinemationSetup::KinemationPreset);
    return found == KinemationSetupList.end() ? nullptr : &*found;
}

float KinematorSequencer::GetAnimDuration(KinemationPreset preset) const {
    const KinemationSetup* setup = FindSetup(preset);
    return setup ? setup->GetTotalDuration() : 0;
}

void KinematorSequencer::Play() {
    // The base call keeps Paused() in step with the members.
    KinematorBase::Play();
    for (const auto& animator : PlayingKinematorList_) {
        if (animator) animator->Play();
    }
}

void KinematorSequencer::Pause() {
    KinematorBase::Pause();
    for (const auto& animator : PlayingKinematorList_) {
        if (animator) animator->Pause();
    }
}

bool KinematorSequencer::Play(KinemationPreset preset, Action<> onComplete, float delay) {
    // The values are spent first, since a play that completes at once may set those of the next.
    HandDynamicValues(preset);
    HasDynamicAnimation_ = false;
    PlayingAnimationGuid_ = NewPlayIdentity();
    // The identity is copied, since a play started by a callback replaces PlayingAnimationGuid_
    // while this one is still being set up.
    return PlaySequence(preset, true, delay, std::string(PlayingAnimationGuid_), std::move(onComplete), true);
}

bool KinematorSequencer::SetupAnimation(KinemationPreset preset, bool autoPlay, float startDelay,
                                        const std::string& playingAnimationGuid, Action<> onComplete,
                                        bool callStartCallback) {
    HandDynamicValues(preset);
    return PlaySequence(preset, autoPlay, startDelay, playingAnimationGuid, std::move(onComplete), callStartCallback);
}

bool KinematorSequencer::PlaySequence(KinemationPreset preset, bool autoPlay, float delay,
                                      const std::string& playingAnimationGuid, Action<> onComplete,
                                      bool callStartCallback) {
    if (callStartCallback) CallbackOnStartByPreset(preset, delay);
    // The cues are copied out of the setup before anything starts, so a callback that changes the
    // lists does not disturb this play. A preset without a setup leaves them empty, and PlayCues
    // then completes at once.
    std::vector<Cue> cues;
    if (const KinemationSetup* setup = FindSetup(preset)) {
        PlayingKinematorList_.clear();
        for (const auto& [animator, stepPreset, startDelay] : setup->KinematorSetupList) {
            // The delays add up: a step delayed by 0.3 in a play delayed by 0.5 starts at 0.8.
            cues.push_back({animator, stepPreset, startDelay + delay});
            if (CanPlay(animator)) PlayingKinematorList_.push_back(animator);
        }
    }
    // Read before PlayCues, where callbacks may already run and change the list.
    const bool hasPresets = !KinemationSetupList.empty();
    PlayCues(cues, autoPlay, playingAnimationGuid, WithPresetCallbacks(preset, std::move(onComplete)),
             callStartCallback);
    return hasPresets;
}

void KinematorSequencer::PropagateInitialState() {
    const KinemationSetup* setup = FindSetup(InitialStateKinemationPreset);
    if (!setup) return;
    for (const KinematorSetup& step : setup->KinematorSetupList) ImposeInitialState(step.KinematorBase);
}

// The setters below all fill the values through this method, so the flag tells whether there is
// anything to hand over.
AnimationExtraAttr& KinematorSequencer::DynamicValues() {
    HasDynamicAnimation_ = true;
    return DynamicAnimationExtraAttr_;
}

void KinematorSequencer::HandDynamicValues(KinemationPreset preset) const {
    const KinemationSetup* setup = FindSetup(preset);
    if (!setup || !HasDynamicAnimation_) return;
    for (const KinematorSetup& step : setup->KinematorSetupList) {
        // CanPlay also rules out missing animators, which the dereference relies on.
        if (CanPlay(step.KinematorBase)) HandOver(DynamicAnimationExtraAttr_, *step.KinematorBase);
    }
}

void KinematorSequencer::SetDynamicAnimation(Vector3 toPos, Action<> onEachTargetReached) {
    DynamicValues().SetFlight(toPos, std::move(onEachTargetReached));
}

void KinematorSequencer::SetDynamicAnimation(const Handle<BagItem>& from, const Handle<BagItem>& to,
                                             Action<> onEachTargetReached) {
    DynamicValues().SetFlight(from, to, std::move(onEachTargetReached));
}

void KinematorSequencer::SetDynamicAnimation(const AnyObject& from, const AnyObject& to, Action<> onEachTargetReached) {
    DynamicValues().SetFlight(from, to, std::move(onEachTargetReached));
}

void KinematorSequencer::SetDynamicAnimation(float from, float to, Action<float> update) {
    DynamicValues().SetCount(from, to, std::move(update));
}

void KinematorSequencer::SetDynamicAnimation(int from, int to, Action<int> update) {
    DynamicValues().SetCount(from, to, std::move(update));
}

// A KinematorHolder that has yet to search for its members answers true for any preset, so it is
// not reported here.
void KinematorSequencer::OnValidate(std::vector<std::string>& problems) {
    for (const KinemationSetup& setup : KinemationSetupList) {
        for (const auto& [animator, preset, startDelay] : setup.KinematorSetupList) {
            if (!animator || animator->HasPreset(preset)) continue;
            problems.push_back(fmt::format("{} has no preset {}", animator->Name(), EnumName(preset)));
        }
    }
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
