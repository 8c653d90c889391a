/*
 * Runs the tween sequences of an effect and tells when they are over. Main sequences are counted
 * as they are made and again as they complete; once the two counts meet, the callback given to
 * Setup runs. Other sequences are only listed, so that KillSequences can end them too. Setup must
 * come before the main sequences it is to wait for, since it zeroes the counts and starts a new
 * generation.
 */
#include "quillo/vfx/base_vfx.h"

#include <utility>

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(TimmingConfig, (), Duration, Delay);
FIELD_TABLE(BaseVfx, (Component), KillAllSequencesOnFinish_);
FIELD_TABLE(EntryVfx, (BaseVfx));
FIELD_TABLE(TweenVfx, (Component));

namespace {

/// A bounce goes a tenth of its way too far, and spends the rest of its time coming back.
constexpr float OvershootReach = 1.1f;
constexpr float OvershootShare = 0.7f;

}  // namespace

Tween FadeTo(const Handle<CanvasGroup>& group, float alpha, float seconds) {
    return Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween FadeTo(const Handle<Graphic>& graphic, float alpha, float seconds) {
    return Tweens::Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

void BaseVfx::Setup(Action<> onComplete) {
    OnMainSeqListAnimComplete_ = std::move(onComplete);
    RestartCount();
}

void BaseVfx::RestartCount() {
    ++Generation_;
    MainSeqCount_ = FinishedMainSeqCount_ = 0;
}

void BaseVfx::KillSequences() {
    RestartCount();
    // Each list is emptied before its sequences are killed, so the loop walks one that no other
    // method can change.
    for (const Sequence& sequence : std::exchange(MainSeqList_, {})) sequence.Kill();
    for (const Sequence& sequence : std::exchange(SeqList_, {})) sequence.Kill();
}

Sequence BaseVfx::Track(std::vector<Sequence>& list) {
    // Drops the sequences that have ended, so that the list doesn't grow with each new one.
    std::erase_if(list, [](const Sequence& sequence) { return !sequence.IsActive(); });
    return list.emplace_back(Tweens::NewSequence(this));
}

Sequence BaseVfx::NewSequence() {
    return Track(SeqList_);
}

Sequence BaseVfx::NewMainSequence(Action<> onComplete) {
    ++MainSeqCount_;
    return Track(MainSeqList_).OnComplete(Bind(this, [this, onComplete, generation = Generation_] {
        // The caller's action runs before this sequence counts as finished, so main sequences that
        // it adds raise the total first and are waited for. If it calls Setup or KillSequences,
        // the generation differs and this completion is ignored.
        onComplete();
        if (generation != Generation_) return;
        ++FinishedMainSeqCount_;
        CheckEndOfSequences();
    }));
}

Sequence BaseVfx::Restart(Sequence& kept, Action<> onComplete) {
    kept.Kill();
    return kept = NewMainSequence(std::move(onComplete));
}

void BaseVfx::CheckEndOfSequences() {
    if (FinishedMainSeqCount_ < MainSeqCount_) return;
    const int generation = Generation_;
    // A main sequence added after the end makes the counts meet again when it completes, and so
    // calls back once more.
    OnMainSeqListAnimComplete_();
    // A callback that set the effect up again has begun sequences that must live.
    if (KillAllSequencesOnFinish_ && generation == Generation_) KillSequences();
}

void BaseVfx::DoRotateBounceOnce(const Sequence& main, const AnyObject& target, Vector3 rotation,
                                 TimmingConfig timing) {
    // With a duration of 0.4 and a delay of 0.1, the target turns until 0.3 and is back at its
    // present angles at 0.5.
    const Vector3 rest = target->GetTransform()->LocalEulerAngles();
    const float half = timing.Duration / 2;
    // The part is not a main sequence of its own, because the completion of `main` already covers
    // it.
    main.Insert(0, NewSequence()
                       .Insert(timing.Delay, Tweens::LocalRotation(target, rotation, half).SetEase(EaseType::OutCirc))
                       .Insert(timing.Delay + half, Tweens::LocalRotation(target, rest, half)));
}

void BaseVfx::DoScaleBounceOvershoot(const Sequence& main, const AnyObject& target, Vector3 scale,
                                     TimmingConfig timing) {
    // From scale 0 to 1 the peak is 1.1, and from 0.5 it is 1.05. Of 0.3 seconds, the way there
    // takes 0.21 and the way back 0.09.
    const Vector3 peak = LerpUnclamped(target->GetTransform()->LocalScale(), scale, OvershootReach);
    main.Insert(timing.Delay, NewSequence()
                                  .Append(Tweens::Scale(target, peak, timing.Duration * OvershootShare))
                                  .Append(Tweens::Scale(target, scale, timing.Duration * (1 - OvershootShare)))
                                  .SetEase(EaseType::OutCirc));
}

void BaseVfx::DoMoveBounceOvershoot(const Sequence& main, const AnyObject& target, Vector2 position,
                                    TimmingConfig timing) {
    const Vector2 peak = LerpUnclamped(target->GetTransform()->AnchoredPosition(), position, OvershootReach);
    main.Insert(timing.Delay,
                NewSequence()
                    .Append(Tweens::AnchoredPosition(target, peak, timing.Duration * OvershootShare))
                    .Append(Tweens::AnchoredPosition(target, position, timing.Duration * (1 - OvershootShare)))
                    .SetEase(EaseType::OutCirc));
}

void BaseVfx::DoSetActive(const Sequence& main, const AnyObject& target, bool value, float delay) {
    main.InsertCallback(delay, Bind(target, [target, value] { target->SetActive(value); }));
}

void EntryVfx::Setup(Action<> onComplete) {
    // The base comes first: a sequence made before the counts restart would belong to the old
    // generation, and nobody would wait for it.
    BaseVfx::Setup(std::move(onComplete));
    MainSeq_ = NewMainSequence();
}

void EntryVfx::MoveIn(const AnyObject& rect, Vector2 position, TimmingConfig timing, EaseType ease) {
    MainSeq_.Insert(timing.Delay, Tweens::AnchoredPosition(rect, position, timing.Duration).SetEase(ease));
}

void EntryVfx::FadeIn(const Handle<CanvasGroup>& group, TimmingConfig timing) {
    MainSeq_.Insert(timing.Delay, FadeTo(group, 1, timing.Duration));
}

void EntryVfx::PopIn(const AnyObject& rect, TimmingConfig timing) {
    DoScaleBounceOvershoot(MainSeq_, rect, Vector3(1), timing);
}

}  // namespace Velkor::Quillo::Vfx
