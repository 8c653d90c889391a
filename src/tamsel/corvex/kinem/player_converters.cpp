/*
 * Turns steps of a kinemation sequence into calls on a KinemationConverter. The functions named
 * SetInitialState write starting values through static converter functions, while the Setup
 * functions add to the converter passed in. Most of them first look up the objects concerned with
 * StepContext::FindEntry, cast the step's asset to the kind they need, and return early if
 * something is missing. Steps built on object lists, among them the counting of a value, share
 * PlayerConverterAnimationDataList. The callback steps need no object cache: they copy what they
 * need out of the setup and act when the callback fires.
 */
#include "tamsel/corvex/kinem/player_converters.h"

#include <cmath>
#include <optional>

#include "base/lists.h"
#include "base/random.h"
#include "base/rounding.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"
#include "engine/scene/stage.h"
#include "tamsel/corvex/kinem/kinem_logger.h"
#include "tamsel/corvex/kinem/trigger_animator.h"
#include "tamsel/engine/base_audio_manager.h"

namespace Velkor::Tamsel::Corvex::Kinem {

using namespace PlayerConverters;
namespace {

// Time between two changes of a counted value in SetupDynamicValue.
constexpr float CountTickSeconds = 1.0f / 30;

// Tests Transform before the predicate, so a predicate may rely on it. If several entries match,
// the first in cache order wins.
template <class Predicate>
Ref<ObjInfoAndComponents> FirstLive(const ObjectCache& cache, Predicate matches) {
    return Lists::FirstOrDefault(cache, [&](const auto& entry) { return entry->Transform && matches(*entry); });
}

// Cache entries are compared by Transform, so the object has to be in the cache: a live object
// outside it also gives null.
Ref<ObjInfoAndComponents> EntryOf(const ObjectCache& cache, const Handle<GameObject>& object) {
    if (!object) return nullptr;
    return FirstLive(cache, [&](const auto& entry) { return entry.Transform == object->GetTransform(); });
}

// The loop count comes in as a parameter because SetupDynamicValue works out its own instead of
// using the one in the setup. An object that isn't found costs a warning and an empty result,
// which callers skip.
std::optional<AnimAttr> GetAnimAttr(const ObjectAnimationData& data, const StepContext& step, int loops) {
    if (const auto entry = step.FindEntry(data)) return AnimAttr{loops, step.Setup.KinemationAttrs, data, entry};
    if (data.ObjectType == ObjectType::CustomName) {
        KinemLogger::Warning("No obj name: '{}'", data.ObjectName);
    } else {
        KinemLogger::Warning("No obj type: '{0}'", EnumName(data.ObjectType));
    }
    return std::nullopt;
}

// Null both when no asset is set and when the asset is of another kind. The warning takes its name
// from the first cache entry, so the cache must not be empty.
Ref<Kinemation> KinemationOf(const StepContext& step) {
    const Ref<Kinemation> asset = step.Setup.Kinemation.Cast<Kinemation>();
    if (!asset) KinemLogger::Warning("{{KinemationPlayer}} : No Kinemation on {}", step.Cache.front()->ObjName);
    return asset;
}

// The result points into the given list and holds only as long as that list is left unchanged. An
// empty list gives null, which the caller passes on as "no curve". The struct is local to the
// template, so each curve type has a CurveDraws type of its own.
template <class T>
const T* GetRandomCurve(const std::vector<T>& curves) {
    // A generator of its own, so that decoration never disturbs the draws of a seeded game.
    struct CurveDraws : virtual Object {
        Random Generator{0};
    };
    if (curves.empty()) return nullptr;
    return &Lists::At(curves, Stage::Current().System<CurveDraws>().Generator.Next(Lists::Count(curves)));
}

// With DurationByDistance, Duration means seconds per unit of distance. For a Duration of 0.1 and
// a way of (3, 4, 12) the length is 13 and the flight takes 1.3 seconds; with IgnoreZ the length
// is 5 and it takes 0.5. The result is not yet scaled by the step's attributes.
float FlightSeconds(const DynamicPositionKinemation& asset, const AnimationExtraAttr& extra, const Transform& flyer) {
    if (!asset.DurationByDistance) return asset.Duration;
    const Vector3 start = extra.HasFromTarget() ? extra.GetFromTargetPosition() : extra.PositionOf(flyer);
    Vector3 way = extra.GetToTargetPosition() - start;
    if (asset.IgnoreZ) way.z = 0;
    return asset.Duration * glm::length(way);
}

void PlaySound(const Ref<AudioClip>& clip) {
    for (const auto& root : Stage::Current().PersistentScene()->RootObjects()) {
        // Returning here leaves the loop, so the clip goes to the first manager found and to no
        // other. Without a manager there is no sound.
        if (const auto audio = root->GetComponentInChildren<Engine::BaseAudioManager>()) return audio->PlaySfx(clip);
    }
}

}  // namespace

// An object set in the data comes before its type, and the name counts only for CustomName. If the
// set object isn't in the cache the result is null; the type is not tried as a second choice.
Ref<ObjInfoAndComponents> StepContext::FindEntry(const ObjectAnimationData& data) const {
    if (data.Obj != Handle<GameObject>()) return EntryOf(Cache, data.Obj);
    if (data.ObjectType != ObjectType::CustomName) return FindEntry(data.ObjectType);
    return FirstLive(Cache, [&](const auto& entry) { return entry.ObjName == data.ObjectName; });
}

Ref<ObjInfoAndComponents> StepContext::FindEntry(ObjectType type) const {
    // A target name overrides the requested type altogether. The search starts from the first
    // cache entry, which must therefore exist and have its Transform.
    if (!Setup.TargetName.empty()) return EntryOf(Cache, Setup.FindTarget(*Cache.front()->Transform));
    if (type == ObjectType::FirstChild && UseFirstChildAsMain) type = ObjectType::Main;
    return FirstLive(Cache, [type](const auto& entry) { return entry.ObjectType == type; });
}

void PlayerConverterAnimationDataList::SetupAnimationByAnimationDataList(KinemationConverter& converter,
                                                                         const DataList& list, const StepContext& step,
                                                                         int loops) {
    for (const ObjectAnimationData& data : list) {
        // An object that isn't found drops out alone; the rest of the list is still set up.
        if (const auto attr = GetAnimAttr(data, step, loops)) converter.SetupKinemation(*attr);
    }
}

void PlayerConverterAnimationDataList::SetInitialState(const DataList& list, const StepContext& step,
                                                       bool resetTransformOnInit) {
    for (const ObjectAnimationData& data : list) {
        const auto attr = GetAnimAttr(data, step, step.Setup.Loops);
        if (!attr) continue;
        // The reset has to come first, or it would undo the starting values written by the next
        // call.
        if (resetTransformOnInit) attr->ObjInfoAndComponents->ResetTransform();
        KinemationConverter::SetInitialState(*attr);
    }
}

void PlayerConverterKinemator::SetupKinemation(KinemationConverter& converter, const StepContext& step) {
    const Ref<Kinemation> asset = KinemationOf(step);
    if (!asset) return;
    PlayerConverterAnimationDataList::SetupAnimationByAnimationDataList(converter, asset->ObjectAnimationDataList, step,
                                                                        step.Setup.Loops);
}

void PlayerConverterKinemator::SetInitialState(const StepContext& step, bool resetTransformOnInit) {
    const Ref<Kinemation> asset = KinemationOf(step);
    if (!asset) return;
    PlayerConverterAnimationDataList::SetInitialState(asset->ObjectAnimationDataList, step, resetTransformOnInit);
}

void PlayerConverterMoveFromBorder::SetupMoveFromBorder(KinemationConverter& converter, const StepContext& step) {
    // FirstChild resolves to the named target if the step has one, and to the main object if
    // UseFirstChildAsMain is set.
    if (const auto entry = step.FindEntry(ObjectType::FirstChild)) {
        converter.SetupDynamicBorderAnimation(*entry, step.Setup);
    }
}

void PlayerConverterMoveFromBorder::SetInitialState(const StepContext& step) {
    if (const auto entry = step.FindEntry(ObjectType::FirstChild)) {
        KinemationConverter::SetupDynamicBorderAnimationInitialState(*entry, step.Setup);
    }
}

void PlayerConverterDynamicKinem::SetupDynamicPosition(KinemationConverter& converter, const StepContext& step) {
    const auto main = step.FindEntry(ObjectType::Main);
    const auto asset = step.Setup.Kinemation.Cast<DynamicPositionKinemation>();
    if (!main || !asset || !step.Extra) return;

    // Delay and flight time both go through Scaled, so the step's attributes affect them alike.
    // The distance is measured now, while the step is being set up, not when the flight begins.
    const KinemationAttrs& attrs = step.Setup.KinemationAttrs;
    // A new draw of the curves for each play.
    converter.SetupDynamicPosition(step.Extra, *main, attrs.Scaled(asset->Delay),
                                   attrs.Scaled(FlightSeconds(*asset, *step.Extra, *main->Transform)),
                                   GetRandomCurve(asset->MoveToTargetAnimationCurveList), asset->MatchScale,
                                   GetRandomCurve(asset->MatchScaleAnimationCurveList), asset->MatchRotation,
                                   GetRandomCurve(asset->MatchRotationAnimationCurveList));
}

void PlayerConverterDynamicKinem::SetInitialState(const StepContext& step, bool resetTransformOnInit) {
    const auto main = step.FindEntry(ObjectType::Main);
    const auto asset = step.Setup.Kinemation.Cast<DynamicPositionKinemation>();
    if (!main || !asset) return;
    // The reset needs no Extra, so it happens even when the starting values below can't be
    // written.
    if (resetTransformOnInit) main->ResetTransform();
    if (!step.Extra) return;
    KinemationConverter::SetupDynamicPositionInitialState(*step.Extra, *main, asset->MatchScale, asset->MatchRotation);
}

void PlayerConverterDynamicKinem::SetupDynamicValue(KinemationConverter& converter, const StepContext& step) {
    const auto asset = step.Setup.Kinemation.Cast<DynamicValueKinemation>();
    if (!asset || !step.Extra) return;
    // The sign of the change is kept for the ticks, so a falling value counts down, while the loop
    // count uses its absolute size. From 10 to 100 with an AmountPerLoop of 30 gives 90 / 30 = 3
    // loops.
    const float change = step.Extra->ToValue - step.Extra->FromValue;
    const int loops = RoundToInt(std::abs(change) / asset->AmountPerLoop);
    PlayerConverterAnimationDataList::SetupAnimationByAnimationDataList(converter, asset->ObjectAnimationDataList, step,
                                                                        loops);

    // The count lasts as long as the loops above. Three loops of 0.21 seconds make 0.63 seconds,
    // unscaled; that is 18.9 ticks, cut to 18, and a change of 90 then moves by 5 per tick.
    const float seconds = step.Setup.KinemationAttrs.Scaled(asset->LoopDuration * static_cast<float>(loops));
    const int ticks = FloorToInt(seconds / CountTickSeconds);
    // A change below half of AmountPerLoop rounds to 0 loops and so to 0 ticks; the test avoids
    // dividing by zero.
    const float amountPerTick = ticks > 0 ? change / static_cast<float>(ticks) : 0;
    converter.SetupDynamicValueAnimation(step.Extra, CountTickSeconds, step.Extra->FromValue, amountPerTick, ticks);
}

void PlayerConverterCallback::SetupAnimator(KinemationConverter& converter, const KinemationSetup& setup) {
    if (!setup.Animator) return;
    // The handle and the trigger are copied into the callback, so it doesn't refer to the setup
    // when it fires later. The other callbacks here do the same.
    const auto fire = [animator = setup.Animator, trigger = setup.Trigger] { animator->SetTrigger(trigger); };
    converter.SetupCallback(Bind(setup.Animator, fire), 0);
}

void PlayerConverterCallback::SetupParticle(KinemationConverter& converter, const KinemationSetup& setup) {
    if (!setup.ParticleSystem) return;
    // One kind of step both starts and stops particles; the setup's Play flag, copied here,
    // decides which.
    const auto run = [system = setup.ParticleSystem, play = setup.Play] { play ? system->Play() : system->Stop(); };
    converter.SetupCallback(Bind(setup.ParticleSystem, run), 0);
}

void PlayerConverterCallback::SetupCanvasOrder(KinemationConverter& converter, const KinemationSetup& setup) {
    if (!setup.Canvas) return;
    const auto sort = [canvas = setup.Canvas, overrides = setup.OverrideSorting, order = setup.SortingOrder] {
        canvas->SetOverrideSorting(overrides);
        canvas->SetSortingOrder(order);
    };
    converter.SetupCallback(Bind(setup.Canvas, sort), 0);
}

void PlayerConverterCallback::SetupEngineEvent(KinemationConverter& converter, const KinemationSetup& setup) {
    // Added without a check, so this step always puts a callback into the sequence.
    converter.SetupCallback([event = setup.EngineEvent] { event.Invoke(); }, 0);
}

void PlayerConverterCallback::SetupSound(KinemationConverter& converter, const KinemationSetup& setup) {
    // The audio manager is looked up when the callback fires, not during setup, so one that
    // appears in between is still found.
    if (setup.Sound) converter.SetupCallback([clip = setup.Sound] { PlaySound(clip); }, 0);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
