#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "base/task.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace Velkor {

/// A stretch of a timeline, behind a Tween handle: a changing value, a callback, or a sequence of other nodes.
/// Its state follows from the time that it is moved to, in either direction. Internal to the tweens.
class TweenNode final : public virtual Object {
public:
    struct Placed {
        double Start;
        Ref<TweenNode> Node;
        /// Where the node's delay and its whole span end on the sequence's clock, kept by Remeasure, so that a step
        /// finds the next boundary without reading every child.
        double Begins = 0;
        double Ends = 0;
        /// Stands at its end since the clock last went forward past it: moving the clock further forward leaves it
        /// as it is.
        bool IsSettled = false;
    };

    bool IsSequence = false;
    /// Of one loop.
    double Length = 0;
    double Delay = 0;
    int Loops = 1;
    EaseType Ease = EaseType::Linear;
    float Overshoot = DefaultOvershoot;
    std::optional<AnimationCurve> Curve;
    std::optional<int> Id;
    std::optional<Handle<Object>> Target;
    std::function<void()> Begin;
    std::function<void(float)> Apply;
    Action<> Completed;

    TweenNode* Parent = nullptr;
    double LastAppendedAt = 0;

    // These concern a node without a parent.
    bool IsPaused = false;
    double Elapsed = 0;
    std::optional<TaskCompletionSource<>> Finished;

    ~TweenNode() override;

    /// With the delay and all loops; infinite for an endless node.
    double Duration() const;
    bool IsAlive() const;
    bool IsTargetGone() const { return Target && !*Target; }

    void Insert(double at, const Ref<TweenNode>& child);
    void AppendInterval(double seconds);
    /// Takes up a change of this node's duration in the sequences around it.
    void Remeasure();

    // For a node without a parent.
    void Seek(double time);
    void Kill();

private:
    bool IsEndless() const;
    float Eased(double time) const;
    void MoveTo(double time);
    void MoveValue(double timeInLoop);
    void MoveSequence(std::int64_t loop, double timeInLoop);
    void MoveChildren(double clock);
    double NextBoundary(double after);
    /// Back to before its start.
    void Rewind();
    /// Lets the callbacks inside run again.
    void Rearm();
    bool StandsAtEnd() const { return Time_ == Duration() - Delay; }

    std::vector<Placed> Children_;  ///< By start, and then by order of insertion.
    double IntervalsEnd_ = 0;
    std::optional<double> Time_;   ///< Since the delay ended; absent before that.
    std::optional<double> Clock_;  ///< Where the children stand.
    /// The first start or end of a child after where the clock stood when it was found; it holds while the clock goes
    /// forward and no child is placed or changes its length.
    double KnownBoundary_ = -std::numeric_limits<double>::infinity();
    std::int64_t Loop_ = 0;
    std::int64_t FurthestLoop_ = 0;
    bool HasBegun_ = false;
    bool HasCompleted_ = false;
    bool IsSeeking_ = false;
    std::optional<double> NextSeek_;
};

/// Plays the tweens that are in no sequence. A system of the stage.
class TweenPlayer final : public virtual Object {
public:
    static TweenPlayer& Current();

    TweenPlayer();

    void Add(const Ref<TweenNode>& node) { Roots_.push_back(node); }
    std::vector<Ref<TweenNode>> Active() const;

private:
    void Update();

    std::vector<Ref<TweenNode>> Roots_;
};

}  // namespace Velkor
