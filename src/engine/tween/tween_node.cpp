#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/logging.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

/// Times come as sums of single-precision numbers; moments closer than this are the same moment.
constexpr double ToleranceSeconds = 1e-5;

void CallLogged(const Action<>& callback) {
    try {
        callback();
    } catch (...) {
        Log::E("Tween", std::current_exception());
    }
}

}  // namespace

TweenNode::~TweenNode() {
    for (const Placed& child : Children_) child.Node->Parent = nullptr;
}

bool TweenNode::IsEndless() const {
    return Loops < 0 || Loops == std::numeric_limits<int>::max();
}

double TweenNode::Duration() const {
    return IsEndless() ? Forever : Delay + Length * std::max(Loops, 1);
}

bool TweenNode::IsAlive() const {
    return !IsDestroyed() && !IsTargetGone() && (!Parent || Parent->IsAlive());
}

void TweenNode::Insert(double at, const Ref<TweenNode>& child) {
    child->Parent = this;
    Children_.insert(std::ranges::upper_bound(Children_, at + ToleranceSeconds, {}, &Placed::Start), {at, child});
    Remeasure();
}

void TweenNode::AppendInterval(double seconds) {
    LastAppendedAt = Length;
    IntervalsEnd_ = Length + seconds;
    Remeasure();
}

void TweenNode::Remeasure() {
    if (IsSequence) Length = IntervalsEnd_;
    KnownBoundary_ = -Forever;
    for (Placed& child : Children_) {
        child.Begins = child.Start + child.Node->Delay;
        child.Ends = child.Start + child.Node->Duration();
        child.IsSettled = false;
        Length = std::max(Length, child.Ends);
    }
    if (Parent) Parent->Remeasure();
}

void TweenNode::Seek(double time) {
    // A callback that seeks its own timeline is served once the present step is over.
    NextSeek_ = time;
    if (std::exchange(IsSeeking_, true)) return;
    const Ref<TweenNode> self = this;
    try {
        while (NextSeek_ && IsAlive()) {
            Elapsed = std::clamp(*std::exchange(NextSeek_, std::nullopt), 0.0, Duration());
            MoveTo(Elapsed);
        }
    } catch (...) {
        Log::E("Tween", std::current_exception());
        Kill();
    }
    IsSeeking_ = false;
    if (HasCompleted_ && Finished) Finished->TrySetResult();
    if (!IsAlive()) Kill();
}

void TweenNode::Kill() {
    MarkDestroyed();
    if (Finished && !HasCompleted_) Finished->TrySetCancelled();
}

void TweenNode::MoveTo(double time) {
    if (time + ToleranceSeconds < Delay) return Rewind();
    const double span = Duration() - Delay;
    const bool atEnd = time + ToleranceSeconds >= Duration();
    time = atEnd ? span : std::max(time - Delay, 0.0);
    if (Time_ == time || !IsAlive()) return;
    Time_ = time;

    // The end of a loop belongs to that loop, so that its last values are shown.
    const bool hasLoops = Length > ToleranceSeconds && Length < Forever;
    double loop = hasLoops ? std::max(std::ceil((time - ToleranceSeconds) / Length) - 1, 0.0) : 0;
    if (atEnd) loop = std::max(Loops, 1) - 1;
    const double timeInLoop = atEnd ? Length : hasLoops ? time - loop * Length : time;
    IsSequence ? MoveSequence(static_cast<std::int64_t>(loop), timeInLoop) : MoveValue(timeInLoop);

    if (!atEnd || !IsAlive() || std::exchange(HasCompleted_, true)) return;
    if (!Parent) MarkDestroyed();
    CallLogged(Completed);
}

float TweenNode::Eased(double time) const {
    const float t = time + ToleranceSeconds >= Length ? 1 : static_cast<float>(time / Length);
    return Curve ? Curve->Evaluate(t) : EvaluateEase(Ease, t, Overshoot);
}

void TweenNode::MoveValue(double timeInLoop) {
    if (!Apply) return;
    if (!std::exchange(HasBegun_, true) && Begin) Begin();
    const Ref<Object> target = Target ? Target->Lock() : nullptr;
    Apply(Eased(timeInLoop));
}

void TweenNode::MoveSequence(std::int64_t loop, double timeInLoop) {
    const auto clockAt = [this](double time) {
        if (Length == Forever || (!Curve && Ease == EaseType::Linear)) return time;
        return std::clamp(Eased(time) * Length, 0.0, Length);
    };
    while (Loop_ < loop && IsAlive()) {
        MoveChildren(clockAt(Length));
        MoveChildren(-Forever);
        if (++Loop_ <= FurthestLoop_) continue;
        FurthestLoop_ = Loop_;
        for (const Placed& child : Children_) child.Node->Rearm();
    }
    Loop_ = loop;
    MoveChildren(clockAt(timeInLoop));
}

// Callbacks may add children, hence the indices.
void TweenNode::MoveChildren(double clock) {
    if (clock < Clock_.value_or(0)) {
        for (std::size_t i = Children_.size(); i-- > 0;) {
            Children_[i].IsSettled = false;
            Children_[i].Node->MoveTo(clock - Children_[i].Start);
        }
        Clock_ = clock < 0 ? std::nullopt : std::optional(clock);
        KnownBoundary_ = -Forever;
        return;
    }
    // Stopping wherever a child starts or ends makes the outcome the same at any frame rate.
    do {
        Clock_ = Clock_ ? std::min(NextBoundary(*Clock_), clock) : 0;
        for (std::size_t i = 0; i < Children_.size() && Children_[i].Start <= *Clock_ + ToleranceSeconds; ++i) {
            // A child that has ended stays so while the clock goes forward; an endless sequence would otherwise
            // read each of its ended children in every frame.
            if (Children_[i].IsSettled) continue;
            TweenNode* child = Children_[i].Node.Get();
            child->MoveTo(*Clock_ - Children_[i].Start);
            // What a callback inserted moves the others along; the flag goes with the child that earned it.
            if (i < Children_.size() && Children_[i].Node.Get() == child) Children_[i].IsSettled = child->StandsAtEnd();
        }
    } while (*Clock_ < clock && IsAlive());
}

double TweenNode::NextBoundary(double after) {
    // No child starts or ends between where it was found and `after`, or it would have been found.
    if (KnownBoundary_ > after + ToleranceSeconds) return KnownBoundary_;
    double next = Forever;
    for (const Placed& child : Children_) {
        for (const double boundary : {child.Begins, child.Ends}) {
            if (boundary > after + ToleranceSeconds) next = std::min(next, boundary);
        }
    }
    KnownBoundary_ = next;
    return next;
}

void TweenNode::Rewind() {
    if (!std::exchange(Time_, std::nullopt) || !IsAlive()) return;
    Loop_ = 0;
    if (IsSequence) MoveChildren(-Forever);
    if (Apply) Apply(0);
}

void TweenNode::Rearm() {
    HasCompleted_ = false;
    FurthestLoop_ = 0;
    for (const Placed& child : Children_) child.Node->Rearm();
}

TweenPlayer& TweenPlayer::Current() {
    return Stage::Current().System<TweenPlayer>();
}

TweenPlayer::TweenPlayer() {
    Stage::Current().Phase(FramePhase::Tweens).Add(Bind(this, &TweenPlayer::Update));
}

std::vector<Ref<TweenNode>> TweenPlayer::Active() const {
    std::vector<Ref<TweenNode>> active;
    std::ranges::copy_if(Roots_, std::back_inserter(active),
                         [](auto& node) { return !node->Parent && node->IsAlive(); });
    return active;
}

void TweenPlayer::Update() {
    // What callbacks make during this pass waits for the next one.
    for (std::size_t i = 0, count = Roots_.size(); i < count; ++i) {
        TweenNode& node = *Roots_[i];
        if (node.Parent) continue;
        if (node.IsTargetGone()) node.Kill();
        if (!node.IsPaused) node.Seek(node.Elapsed + Time::DeltaTime());
    }
    const auto isDone = [](const Ref<TweenNode>& node) { return node->Parent || node->IsDestroyed(); };
    // A screen at rest plays endless tweens alone, and has none to release in most frames.
    if (std::ranges::none_of(Roots_, isDone)) return;
    // Releasing a tween may run destructors that make others, so that happens away from the list.
    const std::vector<Ref<TweenNode>> played = Roots_;
    std::erase_if(Roots_, isDone);
}

}  // namespace Velkor
