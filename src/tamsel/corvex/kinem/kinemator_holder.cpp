/*
 * Plays one preset on a list of animators, with a delay that grows from member to member. Each
 * play gets a fresh identity, then SetupAnimation turns the list into cues and leaves starting and
 * counting to PlayCues. With AutoFindOnPlay the list is filled by the first play or the first
 * flight target, whichever comes first. Flight targets are not stored here but go straight to the
 * members.
 */
#include "tamsel/corvex/kinem/kinemator_holder.h"

#include <algorithm>
#include <utility>

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Tamsel::Corvex::Kinem {

FIELD_TABLE(KinematorHolder, (KinematorGroup), OffsetDelay, AutoFindOnPlay, KinematorList);

void KinematorHolder::FindAnimators() {
    if (std::exchange(ChildrenFound_, true)) return;
    KinematorList.clear();
    for (const auto& child : Children()) {
        const Handle<KinematorBase> animator = child->GetComponent<KinematorBase>();
        if (!animator) continue;
        // The holder decides when its members play, so they must not start on their own.
        animator->PlayOnStart = false;
        KinematorList.push_back(animator);
    }
}

bool KinematorHolder::HasPreset(KinemationPreset preset) const {
    if (AutoFindOnPlay && !ChildrenFound_) return true;  // The members may not even exist yet.
    return Lists::Any(KinematorList, [preset](const auto& each) { return each && each->HasPreset(preset); });
}

// Members overlap, so the latest end counts. With an OffsetDelay of 0.2 and durations of 1, 0 and
// 1, the ends are 1 and 1.2 and the result is 1.2: a member without a duration takes no offset.
float KinematorHolder::GetAnimDuration(KinemationPreset preset) const {
    float longest = 0;
    float offset = 0;
    for (const auto& animator : KinematorList) {
        const float duration = animator ? animator->GetAnimDuration(preset) : 0;
        if (duration == 0) continue;
        longest = std::max(longest, offset + duration);
        offset += OffsetDelay;
    }
    return longest;
}

void KinematorHolder::Play() {
    for (const auto& animator : KinematorList) {
        if (animator) animator->Play();
    }
}

void KinematorHolder::Pause() {
    for (const auto& animator : KinematorList) {
        if (animator) animator->Pause();
    }
}

bool KinematorHolder::Play(KinemationPreset preset, Action<> onComplete, float delay) {
    PlayingAnimationGuid_ = NewPlayIdentity();
    // The identity is passed as a copy, because a callback may start another play here and
    // overwrite the field while the reference is still in use.
    return SetupAnimation(preset, true, delay, std::string(PlayingAnimationGuid_), std::move(onComplete), true);
}

bool KinematorHolder::SetupAnimation(KinemationPreset preset, bool autoPlay, float startDelay,
                                     const std::string& playingAnimationGuid, Action<> onComplete,
                                     bool callStartCallback) {
    if (callStartCallback) CallbackOnStartByPreset(preset, startDelay);
    if (AutoFindOnPlay) FindAnimators();

    std::vector<Cue> cues;
    int offsetDelayIndex = 0;
    for (const auto& animator : KinematorList) {
        // Inactive members take up no slot: with a startDelay of 0.5, an OffsetDelay of 0.1 and
        // the second of three members inactive, the third starts at 0.6.
        cues.push_back({animator, preset, startDelay + OffsetDelay * static_cast<float>(offsetDelayIndex)});
        if (CanPlay(animator)) ++offsetDelayIndex;
    }
    PlayCues(cues, autoPlay, playingAnimationGuid, WithPresetCallbacks(preset, std::move(onComplete)),
             callStartCallback);
    return !cues.empty();
}

void KinematorHolder::PropagateInitialState() {
    for (const auto& animator : KinematorList) ImposeInitialState(animator);
}

template <class... Ends>
void KinematorHolder::AimMembers(const Action<>& onEachTargetReached, const Ends&... ends) {
    if (AutoFindOnPlay) FindAnimators();
    // A copy is walked, since a callback may change the list. Members that cannot play report at
    // once, so a caller who counts arrivals is not left waiting for them.
    for (const auto& animator : std::vector(KinematorList)) {
        CanPlay(animator) ? animator->SetDynamicAnimation(ends..., onEachTargetReached) : onEachTargetReached();
    }
}

void KinematorHolder::SetDynamicAnimation(Vector3 toPos, Action<> onEachTargetReached) {
    AimMembers(onEachTargetReached, toPos);
}

void KinematorHolder::SetDynamicAnimation(const Handle<BagItem>& from, const Handle<BagItem>& to,
                                          Action<> onEachTargetReached) {
    AimMembers(onEachTargetReached, from, to);
}

void KinematorHolder::SetDynamicAnimation(const AnyObject& from, const AnyObject& to, Action<> onEachTargetReached) {
    AimMembers(onEachTargetReached, from, to);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
