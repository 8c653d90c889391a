#include "tamsel/corvex/kinem/kinemation_player.h"

#include <utility>

#include "base/lists.h"
#include "engine/scene/stage.h"
#include "tamsel/corvex/kinem/kinem_logger.h"

namespace Velkor::Tamsel::Corvex::Kinem {

using namespace PlayerConverters;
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
    KinemationConverter& converter = SetupKinemationConverter();
    AddIdToObjectList(object, id);
    converter.Setup(id, autoPlay, std::move(onComplete), loops);
}

KinemationConverter& KinemationPlayer::SetupKinemationConverter() {
    if (!KinemationConverter_) KinemationConverter_ = std::make_unique<KinemationTweenConverter>();
    return *KinemationConverter_;
}

void KinemationPlayer::PlayKinemationSetupByType(const StepContext& step, bool resetTransformOnInit,
                                                 bool setupInitialState) {
    using enum AnimationSetupType;
    KinemationConverter& converter = SetupKinemationConverter();
    if (setupInitialState) {
        const AnimationSetupType type = step.Setup.AnimationSetupType;
        if (type == Kinemation) PlayerConverterKinemator::SetInitialState(step, resetTransformOnInit);
        if (type == SpecialMoveFromBorder) PlayerConverterMoveFromBorder::SetInitialState(step);
        if (type == KinemDynamicPosition) PlayerConverterDynamicKinem::SetInitialState(step, resetTransformOnInit);
        return;
    }
    PlayerConverterCallback::SetupSound(converter, step.Setup);
    switch (step.Setup.AnimationSetupType) {
        case Kinemation:
            return PlayerConverterKinemator::SetupKinemation(converter, step);
        case SpecialMoveFromBorder:
            return PlayerConverterMoveFromBorder::SetupMoveFromBorder(converter, step);
        case EngineAnimator:
            return PlayerConverterCallback::SetupAnimator(converter, step.Setup);
        case EngineParticles:
            return PlayerConverterCallback::SetupParticle(converter, step.Setup);
        case CanvasOrder:
            return PlayerConverterCallback::SetupCanvasOrder(converter, step.Setup);
        case EngineEvent:
            return PlayerConverterCallback::SetupEngineEvent(converter, step.Setup);
        case DsLayoutChanger:
            return PlayerConverterDsLayoutChanger::SetupDsLayoutChanger(converter, step);
        case KinemDynamicPosition:
            return PlayerConverterDynamicKinem::SetupDynamicPosition(converter, step);
        case KinemDynamicValue:
            return PlayerConverterDynamicKinem::SetupDynamicValue(converter, step);
    }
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
    KinemLogger::ProgressLog("Killing animation id {0} on {1} ", id, object->Name());
    LogCounts();
}

void KinemationPlayer::KillAllAnimationsFrom(const AnyObject& object) {
    const auto entry = CreatedIdsLists_.extract(KeyOf(object));
    if (!entry) return;
    for (const int id : entry.mapped()) Kill(id);
    KinemLogger::ProgressLog("Killing all remaining running animations from {} ", object->Name());
    LogCounts();
}

void KinemationPlayer::LogCounts() {
    if (!KinemLogger::ShouldShowLog) return;  // Counting walks all tweens.
    KinemLogger::ProgressLog("- Currently running animations count: {0} ", CreatedIdsLists_.size());
    KinemLogger::ProgressLog("- Total Active Tweens {0}", KinemationConverter_->GetTotalActiveTweens());
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
