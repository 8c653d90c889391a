#pragma once

#include <string>
#include <vector>

#include "tamsel/corvex/kinem/kinemator_group.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// Plays a preset on a list of animators, each a little later than the one before; `stagger:` in assets.
class KinematorHolder : public KinematorGroup {
    REFLECTED(KinematorHolder);

public:
    /// Seconds from one start to the next.
    float OffsetDelay = 0;
    /// Fills the list from the direct children on the first play.
    bool AutoFindOnPlay = false;
    std::vector<Handle<KinematorBase>> KinematorList;

    /// Searches once: children that are added later are not found.
    void FindAnimators();

    bool HasPreset(KinemationPreset preset) const override;
    float GetAnimDuration(KinemationPreset preset) const override;

    void Play() override;
    void Pause() override;
    bool Play(KinemationPreset preset, Action<> onComplete, float delay) override;
    bool SetupAnimation(KinemationPreset preset, bool autoPlay, float startDelay,
                        const std::string& playingAnimationGuid, Action<> onComplete, bool callStartCallback) override;
    void PropagateInitialState() override;

    // An inactive member reaches its target at once.
    using KinematorBase::SetDynamicAnimation;
    void SetDynamicAnimation(Vector3 toPos, Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(const Handle<BagItem>& from, const Handle<BagItem>& to,
                             Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(const AnyObject& from, const AnyObject& to,
                             Action<> onEachTargetReached = nullptr) override;

private:
    template <class... Ends>
    void AimMembers(const Action<>& onEachTargetReached, const Ends&... ends);

    bool ChildrenFound_ = false;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
