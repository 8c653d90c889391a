/*
 * Declares an animator that plays other animators together under one preset name. FindSetup maps a
 * preset to its setup, which lists the animators to run, with the preset and the delay for each.
 * Values given through SetDynamicAnimation are kept in the object until a play hands them on, so
 * they have to be set before that play.
 */
#pragma once

#include <string>
#include <vector>

#include "tamsel/corvex/kinem/animation_extra_attr.h"
#include "tamsel/corvex/kinem/kinemator_group.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// Composes each of its presets of presets of other animators, which run side by side, each after its own delay;
/// `sequence:` in assets.
class KinematorSequencer : public KinematorGroup {
    REFLECTED(KinematorSequencer);

public:
    struct KinematorSetup {
        REFLECTED(KinematorSetup);

        // The field has the same name as its type, so the type is written with its namespace. An
        // unqualified use would change its meaning inside the struct, which C++ does not allow.
        Handle<Kinem::KinematorBase> KinematorBase;
        Kinem::KinemationPreset KinemationPreset = Kinem::KinemationPreset::Intro;
        float StartDelay = 0;
    };

    struct KinemationSetup {
        REFLECTED(KinemationSetup);

        Kinem::KinemationPreset KinemationPreset = Kinem::KinemationPreset::Intro;
        std::vector<KinematorSetup> KinematorSetupList;

        float GetTotalDuration() const;
    };

    std::vector<KinemationSetup> KinemationSetupList;

    // A null from FindSetup means that the sequencer lacks the preset.
    bool HasPreset(KinemationPreset preset) const override { return FindSetup(preset) != nullptr; }
    float GetAnimDuration(KinemationPreset preset) const override;

    void Play() override;
    void Pause() override;
    bool Play(KinemationPreset preset, Action<> onComplete, float delay) override;
    bool SetupAnimation(KinemationPreset preset, bool autoPlay, float startDelay,
                        const std::string& playingAnimationGuid, Action<> onComplete, bool callStartCallback) override;
    void PropagateInitialState() override;

    // The next play hands these to its animators.
    void SetDynamicAnimation(Vector3 toPos, Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(const Handle<BagItem>& from, const Handle<BagItem>& to,
                             Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(const AnyObject& from, const AnyObject& to,
                             Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(float from, float to, Action<float> update) override;
    void SetDynamicAnimation(int from, int to, Action<int> update) override;

    void OnValidate(std::vector<std::string>& problems) override;

private:
    const KinemationSetup* FindSetup(KinemationPreset preset) const;
    AnimationExtraAttr& DynamicValues();
    // Const, so it can read the stored values but cannot clear HasDynamicAnimation_.
    void HandDynamicValues(KinemationPreset preset) const;
    bool PlaySequence(KinemationPreset preset, bool autoPlay, float delay, const std::string& playingAnimationGuid,
                      Action<> onComplete, bool callStartCallback);

    std::vector<Handle<KinematorBase>> PlayingKinematorList_;
    AnimationExtraAttr DynamicAnimationExtraAttr_;
    bool HasDynamicAnimation_ = false;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
