#pragma once

#include <string>
#include <vector>

#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Tamsel::Corvex::Kinem {

struct AnimationExtraAttr;
struct KinemationSetup;
struct ObjInfoAndComponents;

/// Animates its own object and those below it; `animate:` in assets. It notes their rest state when it starts or first
/// plays, and does not see objects that are added later.
class Kinemator : public KinematorBase {
    REFLECTED(Kinemator);

public:
    /// The steps that make up one preset.
    struct KinemationPresetSetup {
        REFLECTED(KinemationPresetSetup);

        Kinem::KinemationPreset KinemationPreset = Kinem::KinemationPreset::Intro;
        std::vector<Ref<KinemationSetup>> KinemationSetupList;
        /// Puts the animated objects back at rest first.
        bool ResetTransformOnInit = false;
        /// Repeats each step without end, so that the preset never completes.
        bool Loop = false;
        Ref<AnimationExtraAttr> DynamicAnimationExtraAttr;

        float GetDuration() const;
    };

    std::vector<KinemationPresetSetup> KinemationPresetSetupList;
    /// Gives the steps that are meant for the first child to the animator's own object.
    bool UseFirstChildAsMain = false;

    /// How long the step keeps the next one waiting, in seconds.
    static float GetDurationFromKinemationSetup(const KinemationSetup& step);

    bool HasPreset(KinemationPreset preset) const override;
    float GetAnimDuration(KinemationPreset preset) const override;

    void Play() override;
    void Pause() override;
    bool Play(KinemationPreset preset, Action<> onComplete, float delay) override;
    bool SetupAnimation(KinemationPreset preset, bool autoPlay, float startDelay,
                        const std::string& playingAnimationGuid, Action<> onComplete, bool callStartCallback) override;

    // These values stay for every later play.
    void SetDynamicAnimation(Vector3 toPos, Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(const Handle<BagItem>& from, const Handle<BagItem>& to,
                             Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(const AnyObject& from, const AnyObject& to,
                             Action<> onEachTargetReached = nullptr) override;
    void SetDynamicAnimation(float from, float to, Action<float> update) override;
    void SetDynamicAnimation(int from, int to, Action<int> update) override;
    void SetDynamicAnimationPositionProperties(bool useAnchorPos, bool useLocalPos) override;

    /// Notes the objects and their rest state, unless that has been done: its own, and those inside it if a preset may
    /// take one of them.
    void GetChildren();

    void OnValidate(std::vector<std::string>& problems) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Run;

    int IndexOfPreset(KinemationPreset preset) const;
    AnimationExtraAttr& DynamicValues(bool useCustomValues = true);
    void KillAnimations();
    void GetDescendants();
    void PrepareAnimation(KinemationPresetSetup& setup, bool autoPlay, float startDelay, Action<> onComplete);
    void SetAnimationInitialSetup(const KinemationPresetSetup& setup);
    void SetPreparedAnimation(const KinemationPresetSetup& setup, float startDelay, const Ref<Run>& run);
    void StartStep(const KinemationSetup& step, float startTime, const Ref<Run>& run);
    void CheckStepComplete(int id, Run& run);

    std::vector<Ref<ObjInfoAndComponents>> ObjInfoAndComponentsList_;
    Ref<AnimationExtraAttr> DynamicAnimationExtraAttr_;
    bool UseCustomValues_ = false;
    bool DescendantsCached_ = false;
    bool InitialStateSetOnce_ = false;
    bool IsLooping_ = false;
};

/// Keeps its object from being taken for the first child of a Kinemator.
class KinematorChildConfig : public CorvexViewBase {
    REFLECTED(KinematorChildConfig);

public:
    KinematorChildConfig();

    bool IgnoredAsFirstChild = true;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
