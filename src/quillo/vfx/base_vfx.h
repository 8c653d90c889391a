#pragma once

#include <vector>

#include "base/event.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Velkor::Quillo::Vfx {

/// When a motion starts and how long it lasts, in seconds. In assets: `[duration, delay]`.
struct TimmingConfig {
    REFLECTED(TimmingConfig);

    float Duration = 0;
    float Delay = 0;
};

/// The durations, in seconds, that the game's motions share.
namespace Motion {
inline constexpr float Entrance = 0.3f;
inline constexpr float Exit = 0.16f;
inline constexpr float Verdict = 0.24f;
inline constexpr float RewardPop = 0.42f;
inline constexpr float RewardFlight = 0.6f;
inline constexpr float Refusal = 0.3f;
}  // namespace Motion

Tween FadeTo(const Handle<CanvasGroup>& group, float alpha, float seconds);
Tween FadeTo(const Handle<Graphic>& graphic, float alpha, float seconds);

/// An effect made of sequences that die with it. It calls back once all its main sequences have completed.
class BaseVfx : public Component {
    REFLECTED(BaseVfx);

public:
    /// `onComplete` waits for the main sequences that are made from now on.
    virtual void Setup(Action<> onComplete);
    /// Without completing them.
    void KillSequences();

    /// For tools that replay an effect; the game never raises it.
    Event<> OnReplay;

protected:
    Sequence NewMainSequence(Action<> onComplete = nullptr);
    /// Kills `kept`, and keeps a new main sequence in its place.
    Sequence Restart(Sequence& kept, Action<> onComplete = nullptr);
    /// One that nobody waits for.
    Sequence NewSequence();

    // Building blocks, which place themselves in `main`. They start from the state that the target has at the call.
    void DoRotateBounceOnce(const Sequence& main, const AnyObject& target, Vector3 rotation, TimmingConfig timing);
    void DoScaleBounceOvershoot(const Sequence& main, const AnyObject& target, Vector3 scale, TimmingConfig timing);
    void DoMoveBounceOvershoot(const Sequence& main, const AnyObject& target, Vector2 position, TimmingConfig timing);
    static void DoSetActive(const Sequence& main, const AnyObject& target, bool value, float delay);

    void OnDestroy() override { KillSequences(); }

    bool KillAllSequencesOnFinish_ = false;

private:
    Sequence Track(std::vector<Sequence>& list);
    void RestartCount();
    void CheckEndOfSequences();

    std::vector<Sequence> MainSeqList_;
    std::vector<Sequence> SeqList_;
    /// Tells the sequences that are counted from those of an earlier Setup.
    int Generation_ = 0;
    int MainSeqCount_ = 0;
    int FinishedMainSeqCount_ = 0;
    Action<> OnMainSeqListAnimComplete_;
};

/// The entrance of a screen: Setup opens one timeline, and the calls that follow in the same frame fill it.
class EntryVfx : public BaseVfx {
    REFLECTED(EntryVfx);

public:
    void Setup(Action<> onComplete) override;

protected:
    // Each starts at the timing's delay.
    void MoveIn(const AnyObject& rect, Vector2 position, TimmingConfig timing, EaseType ease = EaseType::OutQuad);
    void FadeIn(const Handle<CanvasGroup>& group, TimmingConfig timing);
    void PopIn(const AnyObject& rect, TimmingConfig timing);

    Sequence MainSeq_;
};

/// An effect that only remembers its latest sequence. Its sequences die with it.
class TweenVfx : public Component {
    REFLECTED(TweenVfx);

public:
    /// Kills the latest sequence.
    virtual void Setup() { Tween_.Kill(); }

protected:
    /// The one before it plays on.
    Sequence NewSequence() { return Tween_ = Tweens::NewSequence(this); }

    Sequence Tween_;
};

}  // namespace Velkor::Quillo::Vfx
