/*
 * Plays presets, each a list of steps, on a game object and the objects inside it. SetupAnimation
 * caches the object entries, kills the former play if the identity is new, applies the starting
 * values and schedules each step as a delayed callback. When its time comes, StartStep takes a
 * fresh id from KinemationPlayer, opens an animation under it and fills it with the step.
 * CheckStepComplete counts finished steps in the Run they share, and the last one calls the
 * completion callback.
 */
#include "tamsel/corvex/kinem/kinemator.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "tamsel/corvex/kinem/kinem_logger.h"
#include "tamsel/corvex/kinem/kinemation_player.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

/// When each step of a preset starts, and when the last has ended.
struct Timetable {
    // One entry for each step in list order, which lets SetPreparedAnimation use the same index
    // for both lists. The times need not ascend, and they leave out the delay of the play.
    std::vector<float> Starts;
    float End = 0;

    explicit Timetable(const Kinemator::KinemationPresetSetup& setup) {
        for (const auto& step : setup.KinemationSetupList) {
            // Joining goes before StartAt, and StartAt before End; the first step has nothing to
            // join. Take a step of length 1, then a joining one with delay 0.2 and length 0.5,
            // then a plain one. They start at 0, 0.2 and 1, because the second ends at 0.7 and the
            // maximum keeps End at 1.
            const bool joins = step->StartsWithPrevious && !Starts.empty();
            Starts.push_back((joins ? Starts.back() : step->StartAt.value_or(End)) + step->StartDelay);
            End = std::max(End, Starts.back() + Kinemator::GetDurationFromKinemationSetup(*step));
        }
    }
};

// Looks at direct children only, and a child is passed over only if its config says so. The result
// may be null, in which case CacheDescendants marks no object as first child.
const GameObject* FirstChildOf(const GameObject& object) {
    for (const auto& child : object.ChildObjects()) {
        const auto config = child->GetComponent<KinematorChildConfig>();
        if (!config || !config->IgnoredAsFirstChild) return child.Get();
    }
    return nullptr;
}

// Adds each object ahead of its own children. `firstChild` is handed down unchanged, but being a
// direct child of the animator it matches only at the top level.
void CacheDescendants(const GameObject& object, const GameObject* firstChild, ObjectCache& cache) {
    for (const auto& child : object.ChildObjects()) {
        const ObjectType type = child.Get() == firstChild ? ObjectType::FirstChild : ObjectType::CustomName;
        cache.push_back(New<ObjInfoAndComponents>(*child, type));
        CacheDescendants(*child, firstChild, cache);
    }
}

/// Whether a play of the preset may take an object inside the animator rather than the animator itself: most animate
/// only their own object, and the entries of every object inside, made when the animator starts, are what costs.
bool NamesADescendant(const Kinemator::KinemationPresetSetup& setup) {
    return std::ranges::any_of(setup.KinemationSetupList, [](const auto& step) {
        using enum AnimationSetupType;
        const AnimationSetupType type = step->AnimationSetupType;
        // Border moves and layout changers count as reaching inside even without a target name.
        if (!step->TargetName.empty() || type == SpecialMoveFromBorder || type == DsLayoutChanger) return true;
        const bool readsData = type == Kinemation || type == KinemDynamicValue;
        const auto asset = readsData ? step->Kinemation.template As<TimelineKinemation>() : nullptr;
        // An entry with an object set counts whatever that object is, and so does any type other
        // than Main.
        return asset && std::ranges::any_of(asset->ObjectAnimationDataList, [](const ObjectAnimationData& data) {
                   return data.Obj != Handle<GameObject>() || data.ObjectType != ObjectType::Main;
               });
    });
}

/// What the step names and its animator lacks.
std::vector<std::string> ProblemsOf(const KinemationSetup& step, const Kinemator& animator) {
    std::vector<std::string> problems;
    const auto lacks = [&](const std::string& name) {
        problems.push_back(fmt::format("there is no object '{}' inside", name));
    };
    if (!step.FindTarget(animator)) lacks(step.TargetName);
    if (const auto asset = step.Kinemation.As<TimelineKinemation>()) {
        for (const ObjectAnimationData& data : asset->ObjectAnimationDataList) {
            // Only custom names are looked up. The animator's own name is accepted without a
            // search among its children.
            const bool isNamed = data.ObjectType == ObjectType::CustomName && data.ObjectName != animator.Name();
            if (isNamed && !animator.FindChild(data.ObjectName)) lacks(data.ObjectName);
        }
    }
    // The layout is checked only once the objects named above have been found.
    if (step.AnimationSetupType != AnimationSetupType::DsLayoutChanger || !problems.empty()) return problems;
    const auto changer = step.FindLayoutChanger(animator);
    if (changer && step.FindLayout(*changer)) return problems;
    // Covers a missing changer as well as a missing layout. With an empty LayoutName and index 2,
    // the message names '2'.
    return {fmt::format("there is no layout '{}'",
                        step.LayoutName.empty() ? std::to_string(step.LayoutIndex) : step.LayoutName)};
}

}  // namespace

/// One play of one preset. Its timers and sequences own it, so stopping those drops the callback.
struct Kinemator::Run {
    // PrepareAnimation fills these fields by position, so their order must match its call.
    bool AutoPlay;
    int Loops;
    Ref<AnimationExtraAttr> Extra;
    Action<> OnComplete;
    // The number of steps in the preset. PlayingIndex counts the steps that have finished, in
    // whatever order they do so, and is not the place of the current one.
    int PlayingAnimationCount;
    int PlayingIndex = 0;
};

FIELD_TABLE(Kinemator::KinemationPresetSetup, (), KinemationPreset, KinemationSetupList, ResetTransformOnInit, Loop,
            DynamicAnimationExtraAttr);
FIELD_TABLE(Kinemator, (KinematorBase), KinemationPresetSetupList, UseFirstChildAsMain);
FIELD_TABLE(KinematorChildConfig, (CorvexViewBase), IgnoredAsFirstChild);

KinematorChildConfig::KinematorChildConfig() {
    InspectorTitle = "Kinemator Child Config";
    InspectorSubTitle = "Change Kinemator Child Interaction";
}

float Kinemator::KinemationPresetSetup::GetDuration() const {
    return Timetable(*this).End;
}

float Kinemator::GetDurationFromKinemationSetup(const KinemationSetup& step) {
    using enum AnimationSetupType;
    // A duration set by hand goes before anything the step type would give.
    if (step.UseSpDuration) return step.SpDuration;
    switch (step.AnimationSetupType) {
        case Kinemation:
        case KinemDynamicPosition:
        case KinemDynamicValue:
            // The asset's length for the step's loops, passed through Scaled. A step without an
            // asset takes no time.
            return step.Kinemation ? step.KinemationAttrs.Scaled(step.Kinemation->GetTotalDuration(step.Loops)) : 0;
        case SpecialMoveFromBorder:
            return step.BorderAnimDuration;
        case EngineAnimator:
        case EngineParticles:
            return step.SpDuration;
        default:
            // Other types take no time in the timetable: if such a step starts at 1.5 and nothing
            // runs longer, the next plain step may start at 1.5 too.
            return 0;
    }
}

int Kinemator::IndexOfPreset(KinemationPreset preset) const {
    return Lists::FindIndex(KinemationPresetSetupList,
                            [preset](const KinemationPresetSetup& setup) { return setup.KinemationPreset == preset; });
}

bool Kinemator::HasPreset(KinemationPreset preset) const {
    return IndexOfPreset(preset) >= 0;
}

float Kinemator::GetAnimDuration(KinemationPreset preset) const {
    return HasPreset(preset) ? Lists::At(KinemationPresetSetupList, IndexOfPreset(preset)).GetDuration() : 0;
}

void Kinemator::GetChildren() {
    // Besides avoiding duplicates, this ends the recursion below: a step may target this very
    // animator, or two animators may target each other, and the second visit finds a list that is
    // already filled.
    if (!ObjInfoAndComponentsList_.empty()) return;
    // The animator's own entry has to be the first, since SetAnimationInitialSetup takes it from
    // front().
    ObjInfoAndComponentsList_.push_back(New<ObjInfoAndComponents>(*GetObject(), ObjectType::Main));
    if (std::ranges::any_of(KinemationPresetSetupList, NamesADescendant)) GetDescendants();

    // An object with an animator of its own must not take one of our starting values for its rest state.
    for (const KinemationPresetSetup& setup : KinemationPresetSetupList) {
        for (const auto& step : setup.KinemationSetupList) {
            const Handle<GameObject> target = step->FindTarget(*this);
            if (const auto nested = target ? target->GetComponent<Kinemator>() : nullptr) nested->GetChildren();
        }
    }
}

void Kinemator::GetDescendants() {
    // The flag is set before the walk, and a second call adds nothing, so no object is entered
    // twice.
    if (std::exchange(DescendantsCached_, true)) return;
    CacheDescendants(*GetObject(), FirstChildOf(*GetObject()), ObjInfoAndComponentsList_);
}

void Kinemator::OnStart() {
    GetChildren();
    // A preset set up before the start has already placed its starting values, and the initial
    // preset must not replace them.
    if (InitialStateSetOnce_ || !SetupInitialStateOnAwake) return;
    // Without PlayOnStart the steps are still set up, but paused, so the object shows the starting
    // values of the preset. The start callbacks are not called.
    SetupAnimation(InitialStateKinemationPreset, PlayOnStart, 0, NewPlayIdentity(), nullptr, false);
}

// Nobody waits for a loop, so one that cannot be seen need not run.
void Kinemator::OnDisable() {
    if (IsLooping_) KinemationPlayer::Current().PauseAllAnimFromObj(this);
}

void Kinemator::OnEnable() {
    // A loop that was paused on purpose stays paused when the object comes back.
    if (IsLooping_ && !Paused()) KinemationPlayer::Current().PlayAllAnimFromObj(this);
}

void Kinemator::OnDestroy() {
    if (InitialStateSetOnce_) KillAnimations();
}

void Kinemator::KillAnimations() {
    IsLooping_ = false;
    // Steps whose time has not come exist only as delayed callbacks, unknown to the player.
    // Without this they would still start after the kill.
    ResetDelayedCallback();
    KinemationPlayer::Current().KillAllAnimationsFrom(this);
}

void Kinemator::Play() {
    KinematorBase::Play();
    KinemationPlayer::Current().PlayAllAnimFromObj(this);
}

void Kinemator::Pause() {
    KinematorBase::Pause();
    KinemationPlayer::Current().PauseAllAnimFromObj(this);
}

// A new identity for each call means that a play replaces the one before it. The result is false
// if the preset is missing or has no steps, and onComplete is called in those cases too.
bool Kinemator::Play(KinemationPreset preset, Action<> onComplete, float delay) {
    return SetupAnimation(preset, true, delay, NewPlayIdentity(), std::move(onComplete), true);
}

bool Kinemator::SetupAnimation(KinemationPreset preset, bool autoPlay, float startDelay,
                               const std::string& playingAnimationGuid, Action<> onComplete, bool callStartCallback) {
    if (callStartCallback) CallbackOnStartByPreset(preset, startDelay);
    const Action<> done = WithPresetCallbacks(preset, std::move(onComplete));
    GetChildren();
    // A call with the same identity adds to what is running. The kill must come before
    // PrepareAnimation, as it clears IsLooping_ and the delayed callbacks that are set there.
    if (PlayingAnimationGuid_ != playingAnimationGuid) {
        KinemLogger::ProgressLog("Setting up new animation id: {}", playingAnimationGuid);
        KillAnimations();
        PlayingAnimationGuid_ = playingAnimationGuid;
    }
    if (!HasPreset(preset)) {
        // Called even without a preset, so that a caller waiting for the end is not left waiting.
        done();
        return false;
    }
    KinemationPresetSetup& setup = Lists::At(KinemationPresetSetupList, IndexOfPreset(preset));
    // A preset given steps that reach inside only after the start finds those objects as they are now.
    if (!DescendantsCached_ && NamesADescendant(setup)) GetDescendants();
    // Read beforehand, because with no steps PrepareAnimation calls `done` at once, and that
    // callback may run other code on this animator.
    const bool hasSteps = !setup.KinemationSetupList.empty();
    PrepareAnimation(setup, autoPlay, startDelay, done);
    return hasSteps;
}

void Kinemator::PrepareAnimation(KinemationPresetSetup& setup, bool autoPlay, float startDelay, Action<> onComplete) {
    if (UseCustomValues_) setup.DynamicAnimationExtraAttr = DynamicAnimationExtraAttr_;
    // Applied now and for all steps, not after the delay, so the objects already hold their
    // starting values while they wait.
    SetAnimationInitialSetup(setup);
    if (setup.KinemationSetupList.empty()) return onComplete();

    // Added to the flag, not assigned, so a preset without a loop set up under the same identity
    // does not hide one that loops. KillAnimations clears it.
    IsLooping_ |= setup.Loop;
    SetPaused(!autoPlay);
    SetPreparedAnimation(setup, startDelay,
                         New<Run>(autoPlay, setup.Loop ? Tween::Endless : 1, setup.DynamicAnimationExtraAttr,
                                  std::move(onComplete), Lists::Count(setup.KinemationSetupList)));
}

void Kinemator::SetAnimationInitialSetup(const KinemationPresetSetup& setup) {
    InitialStateSetOnce_ = true;
    if (setup.KinemationSetupList.empty()) {
        KinemLogger::Warning("No 'KinemationSetupList' on {}", Name());
        if (!setup.ResetTransformOnInit) return;
        KinemLogger::Warning("Reseting transform on init in special case on {}", Name());
        ObjInfoAndComponentsList_.front()->ResetTransform();
    }
    for (const auto& step : setup.KinemationSetupList) {
        KinemLogger::ProgressLog("Setting up initial state on index {} of list: '{}' on obj '{}'", 0,
                                 EnumName(step->AnimationSetupType), Name());
        KinemationPlayer::Current().SetupInitialState(
            {*step, ObjInfoAndComponentsList_, setup.DynamicAnimationExtraAttr, UseFirstChildAsMain},
            setup.ResetTransformOnInit);
    }
}

void Kinemator::SetPreparedAnimation(const KinemationPresetSetup& setup, float startDelay, const Ref<Run>& run) {
    const Timetable timetable(setup);
    for (std::size_t i = 0; i < timetable.Starts.size(); ++i) {
        const float start = startDelay + timetable.Starts[i];
        // Holds the step and the run themselves, so the callback does not depend on the `setup`
        // reference, which belongs to the call.
        const auto startStep = [this, step = setup.KinemationSetupList[i], start, run] {
            StartStep(*step, start, run);
        };
        SetDelayedCallback(start, Bind(this, startStep));
    }
}

void Kinemator::StartStep(const KinemationSetup& step, float startTime, const Ref<Run>& run) {
    KinemationPlayer& player = KinemationPlayer::Current();
    const int id = player.GetNewAnimationId();
    // OnDisable has no later chance to pause a loop that begins while the object is hidden, so it
    // is created paused and OnEnable starts it. Other plays run even when hidden, as someone may
    // wait for their end.
    const bool isHiddenLoop = run->Loops == Tween::Endless && !IsActiveInHierarchy();
    // The animation must be opened before PlayKinemationSetup fills it. The loop count goes to
    // each step's own animation, so the steps of a looping preset repeat separately, not as one
    // round.
    player.CreateAnimationById(this, id, run->AutoPlay && !isHiddenLoop,
                               Bind(this, [this, id, run] { CheckStepComplete(id, *run); }), run->Loops);
    player.PlayKinemationSetup({step, ObjInfoAndComponentsList_, run->Extra, UseFirstChildAsMain});
    KinemLogger::ProgressLog("{} animation id: {}  on obj '{}'  in '{}s - Animation type: '{}'",
                             run->AutoPlay ? "Playing" : "Preparing", id, Name(), startTime,
                             EnumName(step.AnimationSetupType));
}

void Kinemator::CheckStepComplete(int id, Run& run) {
    // The finished animation is removed before the completion callback, which may start a new play
    // on this animator.
    KinemationPlayer::Current().KillAnimIdFrom(id, this);
    // With three steps, the first two to finish return here and the third goes on to OnComplete.
    if (++run.PlayingIndex < run.PlayingAnimationCount) return;
    KinemLogger::ProgressLog("Animation on id {} completed!", id);
    run.OnComplete();
}

AnimationExtraAttr& Kinemator::DynamicValues(bool useCustomValues) {
    // The flag is only ever raised here, so a later call with false does not cancel values already
    // given. The object is made once and reused, so flight, count and position flags gather in the
    // same place.
    UseCustomValues_ |= useCustomValues;
    if (!DynamicAnimationExtraAttr_) DynamicAnimationExtraAttr_ = New<AnimationExtraAttr>();
    return *DynamicAnimationExtraAttr_;
}

void Kinemator::SetDynamicAnimation(Vector3 toPos, Action<> onEachTargetReached) {
    DynamicValues().SetFlight(toPos, std::move(onEachTargetReached));
}

void Kinemator::SetDynamicAnimation(const Handle<BagItem>& from, const Handle<BagItem>& to,
                                    Action<> onEachTargetReached) {
    DynamicValues().SetFlight(from, to, std::move(onEachTargetReached));
}

void Kinemator::SetDynamicAnimation(const AnyObject& from, const AnyObject& to, Action<> onEachTargetReached) {
    DynamicValues().SetFlight(from, to, std::move(onEachTargetReached));
}

void Kinemator::SetDynamicAnimation(float from, float to, Action<float> update) {
    DynamicValues().SetCount(from, to, std::move(update));
}

void Kinemator::SetDynamicAnimation(int from, int to, Action<int> update) {
    DynamicValues().SetCount(from, to, std::move(update));
}

void Kinemator::SetDynamicAnimationPositionProperties(bool useAnchorPos, bool useLocalPos) {
    // Passing false stores the two flags without making the custom values replace those of the
    // preset.
    AnimationExtraAttr& values = DynamicValues(false);
    values.UseAnchorPos = useAnchorPos;
    values.UseLocalPos = useLocalPos;
}

void Kinemator::OnValidate(std::vector<std::string>& problems) {
    // A missing initial preset is reported only if it is meant to play on start.
    if (PlayOnStart && !HasPreset(InitialStateKinemationPreset)) {
        problems.push_back(fmt::format("there is no {} to play on start", EnumName(InitialStateKinemationPreset)));
    }
    for (const KinemationPresetSetup& setup : KinemationPresetSetupList) {
        const std::string preset = EnumName(setup.KinemationPreset);
        for (const auto& step : setup.KinemationSetupList) {
            for (const std::string& problem : ProblemsOf(*step, *this)) problems.push_back(preset + ": " + problem);
        }
    }
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
