#include "tamsel/corvex/kinem/kinemation_player.h"

#include <utility>

#include "base/lists.h"
#include "engine/scene/stage.h"
#include "tamsel/corvex/kinem/kinem_logger.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

int KeyOf(const AnyObject& object) {
    return object->GetObject()->InstanceId();
}

}  // namespace

KinemationPlayer& KinemationPlayer::Current() {
    return Stage::Current().System<KinemationPlayer>();
}

void KinemationPlayer::CreateAnimationById(const AnyObject& object, int id, bool autoPlay, Action<> onComplete,
                                           int loops) {
    AddIdToObjectList(object, id);
    Converter_.Setup(id, autoPlay, std::move(onComplete), loops);
}

void KinemationPlayer::PlayKinemationSetup(const StepContext& step) {
    using enum AnimationSetupType;
    PlayerConverterCallback::SetupSound(Converter_, step.Setup);
    switch (step.Setup.AnimationSetupType) {
        case Kinemation:
            return PlayerConverterKinemator::SetupKinemation(Converter_, step);
        case SpecialMoveFromBorder:
            return PlayerConverterMoveFromBorder::SetupMoveFromBorder(Converter_, step);
        case EngineAnimator:
            return PlayerConverterCallback::SetupAnimator(Converter_, step.Setup);
        case EngineParticles:
            return PlayerConverterCallback::SetupParticle(Converter_, step.Setup);
        case CanvasOrder:
            return PlayerConverterCallback::SetupCanvasOrder(Converter_, step.Setup);
        case EngineEvent:
            return PlayerConverterCallback::SetupEngineEvent(Converter_, step.Setup);
        case DsLayoutChanger:
            return PlayerConverterDsLayoutChanger::SetupDsLayoutChanger(Converter_, step);
        case KinemDynamicPosition:
            return PlayerConverterDynamicKinem::SetupDynamicPosition(Converter_, step);
        case KinemDynamicValue:
            return PlayerConverterDynamicKinem::SetupDynamicValue(Converter_, step);
    }
}

void KinemationPlayer::SetupInitialState(const StepContext& step, bool resetTransformOnInit) {
    using enum AnimationSetupType;
    const AnimationSetupType type = step.Setup.AnimationSetupType;
    if (type == Kinemation) PlayerConverterKinemator::SetInitialState(step, resetTransformOnInit);
    if (type == SpecialMoveFromBorder) PlayerConverterMoveFromBorder::SetInitialState(step);
    if (type == KinemDynamicPosition) PlayerConverterDynamicKinem::SetInitialState(step, resetTransformOnInit);
}

void KinemationPlayer::AddIdToObjectList(const AnyObject& object, int id) {
    std::vector<int>& ids = CreatedIdsLists_[KeyOf(object)];
    if (!Lists::Contains(ids, id)) ids.push_back(id);
}

std::vector<int> KinemationPlayer::IdsOf(const AnyObject& object) const {
    const auto found = CreatedIdsLists_.find(KeyOf(object));
    return found == CreatedIdsLists_.end() ? std::vector<int>() : found->second;
}

void KinemationPlayer::PlayAllAnimFromObj(const AnyObject& object) {
    for (const int id : IdsOf(object)) Play(id);
}

void KinemationPlayer::PauseAllAnimFromObj(const AnyObject& object) {
    for (const int id : IdsOf(object)) Pause(id);
}

void KinemationPlayer::KillAnimIdFrom(int id, const AnyObject& object) {
    const auto found = CreatedIdsLists_.find(KeyOf(object));
    if (found == CreatedIdsLists_.end() || !Lists::Remove(found->second, id)) return;
    if (found->second.empty()) CreatedIdsLists_.erase(found);
    Kill(id);
    KinemLogger::ProgressLog("Killing animation id {} on {} ", id, object->Name());
    LogCounts();
}

void KinemationPlayer::KillAllAnimationsFrom(const AnyObject& object) {
    const auto entry = CreatedIdsLists_.extract(KeyOf(object));
    if (!entry) return;
    for (const int id : entry.mapped()) Kill(id);
    KinemLogger::ProgressLog("Killing all remaining running animations from {} ", object->Name());
    LogCounts();
}

void KinemationPlayer::LogCounts() const {
    if (!KinemLogger::ShouldShowLog) return;  // Counting walks all tweens.
    KinemLogger::ProgressLog("- Currently running animations count: {} - Total Active Tweens {}",
                             CreatedIdsLists_.size(), GetTotalActiveTweens());
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
