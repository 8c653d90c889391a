#pragma once

#include <functional>
#include <type_traits>

#include "base/callback.h"
#include "base/task.h"
#include "engine/math/curve.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/ease.h"

namespace Velkor {

class TweenNode;

/// A handle to a timeline: one changing value, or a sequence of tweens and callbacks. It plays by itself, in game time,
/// from the next tween update, and is discarded when it completes. Every method is safe on an empty or dead handle.
///
///     Seq_ = Tweens::NewSequence(this)
///                .Append(Tweens::Scale(Card_, 1.2f, 0.3f).SetEase(EaseType::OutBack))
///                .AppendCallback(Bind(this, &CardView::Reveal));
///
/// Inside a sequence a tween belongs to it: Play, Pause, Seek, Complete and Kill then do nothing.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Handle<TweenNode> node) : Node_(std::move(node)) {}

    /// Out-quad by default. On a sequence (linear by default) it bends the clock of all that is inside.
    Tween SetEase(EaseType ease, float overshoot = DefaultOvershoot) const;
    /// The value ends at start + change x curve(1).
    Tween SetEase(AnimationCurve curve) const;
    /// Each loop starts over. 0 counts as 1; a negative count, or the largest int, never ends.
    Tween SetLoops(int loops) const;
    Tween SetId(int id) const;
    /// The tween dies with its target, and none of its callbacks run from then on.
    Tween SetTarget(Handle<Object> target) const;
    /// After the last loop; inside a sequence, once in each loop of that. A later call replaces the callback.
    Tween OnComplete(Action<> callback) const;

    // For sequences. What is added to one that has started takes part from where the sequence stands.
    /// At the present end.
    Tween Append(const Tween& tween) const;
    /// At the start of what was last appended.
    Tween Join(const Tween& tween) const;
    /// A negative time counts as 0.
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    /// A callback runs once in each loop, however long the frames are.
    Tween AppendCallback(Action<> callback) const;
    Tween InsertCallback(float at, Action<> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Goes to that many seconds from the start, running the callbacks that it passes for the first time.
    void Seek(float seconds) const;
    /// Goes to the end now, with the remaining callbacks. An endless tween has no end and is left as it is.
    void Complete() const;
    /// Stops for good, at once and without callbacks unless it is to complete first.
    void Kill(bool complete = false) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// With its delay and loops.
    float Duration() const;
    /// Ends after the completion callback, and as cancelled if the tween is killed. For a dead handle it has ended;
    /// inside a sequence it ends with that.
    Task<> Finished() const;

    bool operator==(const Tween& other) const { return Node_ == other.Node_; }

private:
    void Place(double at, const Tween& tween) const;

    Handle<TweenNode> Node_;
};

using Sequence = Tween;

/// Makes and finds tweens. A tween reads its start value when it first starts, and one of no length sets its end value
/// in its turn. Nothing is called once the target is destroyed, so the functions given here may capture it.
namespace Tweens {

Sequence NewSequence(Handle<Object> target = nullptr);

/// Calls `begin` once as it starts, and `apply` with the eased progress at every step.
Tween Animate(Handle<Object> target, float seconds, std::function<void(float)> apply, std::function<void()> begin = {});

/// A float, vector or colour, through a getter and a setter.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween To(Handle<Object> target, Getter get, Setter set, std::type_identity_t<T> end, float seconds) {
    const Ref<T> start = New<T>();
    return Animate(
        std::move(target), seconds, [=](float t) { set(t == 1 ? end : LerpUnclamped<T>(*start, end, t)); },
        [=] { *start = get(); });
}

/// `Tweens::Property(Bar_, &Image::FillAmount, &Image::SetFillAmount, 1, 0.5f)`
template <class Pointer, class Owner, class Getter, class T>
Tween Property(const Pointer& target, Getter get, void (Owner::*set)(T), std::decay_t<T> end, float seconds) {
    auto* object = &*target;
    return To(object, [=] { return std::invoke(get, object); }, [=](T value) { (object->*set)(value); }, end, seconds);
}

/// A number between two given ends.
Tween Value(Handle<Object> target, float start, float end, float seconds, std::function<void(float)> apply);

// Of a transform. The forms for one axis (0 is x) leave the others to whoever else moves them.
Tween AnchoredPosition(const AnyObject& target, Vector2 end, float seconds);
Tween AnchoredX(const AnyObject& target, float end, float seconds);
Tween AnchoredY(const AnyObject& target, float end, float seconds);
Tween LocalPosition(const AnyObject& target, Vector3 end, float seconds);
Tween LocalPositionAxis(const AnyObject& target, int axis, float end, float seconds);
Tween PositionAxis(const AnyObject& target, int axis, float end, float seconds);
Tween Scale(const AnyObject& target, Vector3 end, float seconds);
Tween Scale(const AnyObject& target, float end, float seconds);
Tween ScaleAxis(const AnyObject& target, int axis, float end, float seconds);
Tween SizeDelta(const AnyObject& target, Vector2 end, float seconds);
Tween AnchorMin(const AnyObject& target, Vector2 end, float seconds);
Tween AnchorMax(const AnyObject& target, Vector2 end, float seconds);
Tween OffsetMin(const AnyObject& target, Vector2 end, float seconds);
Tween OffsetMax(const AnyObject& target, Vector2 end, float seconds);
Tween Pivot(const AnyObject& target, Vector2 end, float seconds);

enum class Turn {
    Shortest,
    /// Through the whole difference from the angles as they were last set, so that 720 makes two turns.
    Whole,
};
Tween LocalRotation(const AnyObject& target, Vector3 degrees, float seconds, Turn turn = Turn::Shortest);
/// About z alone.
Tween Angle(const AnyObject& target, float degrees, float seconds, Turn turn = Turn::Shortest);
/// In the world, by the shortest way.
Tween Rotation(const AnyObject& target, Vector3 degrees, float seconds);

/// Hops to an anchored position; `snap` rounds every step to whole units.
Tween Jump(const AnyObject& target, Vector2 end, float height, int jumps, float seconds, bool snap = false);
/// Swings the anchored position to both sides, ever less, and ends where it began.
Tween Shake(const AnyObject& target, Vector2 strength, int swings, float seconds);

// These reach the tweens that are not inside a sequence.
void KillById(int id, bool complete = false);
int ActiveCount();

}  // namespace Tweens
}  // namespace Velkor
