#pragma once

#include <string>
#include <vector>

#include "tamsel/corvex/bag.h"
#include "tamsel/corvex/corvex_view_base.h"
#include "tamsel/corvex/kinem/kinemation_preset.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// What views hold to animate something: it plays presets and tells when they start and end. docs/animation.md shows
/// how assets fill it. A play goes on to its end even if the object is deactivated meanwhile.
class KinematorBase : public CorvexViewBase {
    REFLECTED(KinematorBase);

public:
    /// Whether the objects wait in the first frame of the initial preset until something is played.
    bool SetupInitialStateOnAwake = true;
    bool PlayOnStart = false;
    KinemationPreset InitialStateKinemationPreset = KinemationPreset::Intro;
    /// Set once a group or SetInitialState has imposed the three settings above.
    bool InitialStateOverridenAlready = false;
    /// Refuses to play while a play is under way, rather than cutting that short.
    bool WaitCompleteBeforePlaying = false;

    /// Tells whether anything started. `onComplete` runs at the end, or at once when the object is inactive or has
    /// nothing to play. It never runs for a play that is refused, loops, or is cut short by another.
    bool PlayAnimation(KinemationPreset preset, Action<> onComplete = nullptr, float delay = 0);
    /// The same, to await: true where the callback would run, and false for a play that is refused or cut short.
    /// It ends as cancelled if the animator is destroyed.
    Task<bool> PlayAnimationAsync(KinemationPreset preset, float delay = 0);

    bool IsPlaying() const { return IsPlaying_; }
    bool Paused() const { return Paused_; }
    /// That of the last play to announce its start.
    KinemationPreset PlayingKinemationPreset() const { return PlayingKinemationPreset_; }

    virtual bool HasPreset(KinemationPreset preset) const = 0;
    /// In seconds.
    virtual float GetAnimDuration(KinemationPreset preset) const = 0;

    /// Resumes.
    virtual void Play() { SetPaused(false); }
    virtual void Pause() { SetPaused(true); }

    // Callbacks for every play of a preset. With `increment` the action joins those that are there.
    void SetOnStartCallbackByPreset(KinemationPreset preset, Action<> action, bool increment = false);
    void SetOnCompleteCallbackByPreset(KinemationPreset preset, Action<> action, bool increment = false);
    void ClearCallbacks() { KinemCompleteByPresetCallbackList_.clear(); }

    void SetInitialState(bool setupInitialStateOnAwake, KinemationPreset preset, bool playOnStart);

    // Where flights go; a flight without a source starts where the object is. Positions are in the world by default.
    virtual void SetDynamicAnimation(Vector3 toPos, Action<> onEachTargetReached = nullptr) = 0;
    virtual void SetDynamicAnimation(const Handle<BagItem>& from, const Handle<BagItem>& to,
                                     Action<> onEachTargetReached = nullptr) = 0;
    virtual void SetDynamicAnimation(const AnyObject& from, const AnyObject& to,
                                     Action<> onEachTargetReached = nullptr) = 0;
    virtual void SetDynamicAnimationPositionProperties([[maybe_unused]] bool useAnchorPos,
                                                       [[maybe_unused]] bool useLocalPos) {}
    // What counters count.
    virtual void SetDynamicAnimation([[maybe_unused]] float from, [[maybe_unused]] float to, Action<float>) {}
    virtual void SetDynamicAnimation([[maybe_unused]] int from, [[maybe_unused]] int to, Action<int>) {}

    /// Plays without PlayAnimation's rules for busy and inactive animators.
    virtual bool Play(KinemationPreset preset, Action<> onComplete, float delay) = 0;
    /// How a group starts its members. A play with another identity than the last stops that first; without
    /// `autoPlay` it only shows its first frame.
    virtual bool SetupAnimation(KinemationPreset preset, bool autoPlay, float startDelay,
                                const std::string& playingAnimationGuid, Action<> onComplete,
                                bool callStartCallback) = 0;
    /// Hands a group's initial state on to its members.
    virtual void PropagateInitialState() {}

protected:
    static std::string NewPlayIdentity();

    void SetPaused(bool paused);

    void CallbackOnStartByPreset(KinemationPreset preset, float delay);
    /// `onComplete`, followed by the preset's own completion callbacks.
    Action<> WithPresetCallbacks(KinemationPreset preset, Action<> onComplete);

    /// Calls back after that much unpaused time, and never before the next frame.
    void SetDelayedCallback(float seconds, Action<> callback);
    void ResetDelayedCallback();

    std::string PlayingAnimationGuid_;

private:
    struct KinemCompleteByPresetCallback {
        KinemationPreset Preset;
        Event<> OnStart{};
        Event<> OnComplete{};
    };

    struct CallbackTimer {
        float WaitingSeconds;
        Action<> Callback;
    };

    KinemCompleteByPresetCallback* FindCallbacks(KinemationPreset preset);
    KinemCompleteByPresetCallback& CallbacksOf(KinemationPreset preset);
    void CallbackOnStart();
    void CallbackOnCompleteByPreset(KinemationPreset preset);

    void AdvanceTimers();
    /// An animator costs nothing per frame unless a timer of its own is running.
    void KeepTimersTicking();

    bool Paused_ = false;
    bool IsPlaying_ = false;
    KinemationPreset PlayingKinemationPreset_ = KinemationPreset::Intro;
    std::vector<KinemCompleteByPresetCallback> KinemCompleteByPresetCallbackList_;
    std::vector<CallbackTimer> TimmingTestersList_;
    ScheduledCall Ticking_;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
