/*
 * Carries out the calls on Tween, a handle to a shared TweenNode that may be empty, and makes the
 * nodes behind it. Setters change the node and return the handle for chaining; on an empty handle
 * they do nothing. A node placed in a sequence has a parent, and from then on playing, seeking and
 * ending are left to the outermost sequence. The functions in Tweens register new nodes with the
 * current TweenPlayer.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_node.h"

namespace Velkor {
namespace {

// Gives null for an empty handle and for a child of a sequence, which makes the control calls on
// either do nothing.
TweenNode* AsRoot(const Handle<TweenNode>& node) {
    return node && !node->Parent ? node.Get() : nullptr;
}

// An empty handle passes through as null; only a live node that is no sequence throws.
TweenNode* AsSequence(const Handle<TweenNode>& node) {
    if (node && !node->IsSequence) throw InvalidOperationError("Only a sequence can hold tweens and callbacks.");
    return node.Get();
}

Ref<TweenNode> NewNode(const Handle<Object>& target) {
    const auto node = New<TweenNode>();
    Tween(node).SetTarget(target);
    TweenPlayer::Current().Add(node);
    return node;
}

// Climbs the parents of `node`, and counts a node as enclosing itself.
bool Encloses(const TweenNode& outer, const TweenNode* node) {
    return node && (node == &outer || Encloses(outer, node->Parent));
}

}  // namespace

Tween Tween::SetEase(EaseType ease, float overshoot) const {
    if (!Node_) return *this;
    Node_->Ease = ease;
    Node_->Overshoot = overshoot;
    // An earlier custom curve is dropped, so that the named ease is the one left.
    Node_->Curve.reset();
    return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const {
    if (Node_) Node_->Curve = std::move(curve);
    return *this;
}

Tween Tween::SetLoops(int loops) const {
    if (!Node_) return *this;
    Node_->Loops = loops;
    Node_->Remeasure();
    return *this;
}

Tween Tween::SetId(int id) const {
    if (Node_) Node_->Id = id;
    return *this;
}

Tween Tween::SetTarget(Handle<Object> target) const {
    // A handle without a count cell is stored as no target at all, not as an empty handle.
    if (Node_) Node_->Target = target.Count().GetCell() ? std::optional(target) : std::nullopt;
    return *this;
}

Tween Tween::OnComplete(Action<> callback) const {
    if (Node_) Node_->Completed = std::move(callback);
    return *this;
}

Tween Tween::Append(const Tween& tween) const {
    // Must be set before Join, which places at this time. In a sequence 2 seconds long the tween
    // starts at 2, and so do tweens joined to it afterwards.
    if (TweenNode* sequence = AsSequence(Node_)) sequence->LastAppendedAt = sequence->Length;
    return Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    Place(Node_ ? Node_->LastAppendedAt : 0, tween);
    return *this;
}

Tween Tween::Insert(float at, const Tween& tween) const {
    Place(std::max(at, 0.f), tween);
    return *this;
}

void Tween::Place(double at, const Tween& tween) const {
    TweenNode* sequence = AsSequence(Node_);
    // What was meant for a dead sequence must not play by itself.
    if (!sequence) return tween.Kill();
    TweenNode* child = AsRoot(tween.Node_);
    // A tween that already has a parent is ignored. So is the sequence itself or one that holds
    // it, since a loop of parents would make the climbs to the root endless.
    if (child && !Encloses(*child, sequence)) sequence->Insert(at, child);
}

Tween Tween::AppendInterval(float seconds) const {
    if (TweenNode* sequence = AsSequence(Node_)) sequence->AppendInterval(std::max(seconds, 0.f));
    return *this;
}

Tween Tween::AppendCallback(Action<> callback) const {
    const auto node = New<TweenNode>();
    // Placed at the end without touching LastAppendedAt here, unlike Append. The node is handed
    // straight to the sequence and not added to the player.
    Place(Node_ ? Node_->Length : 0, Tween(node).OnComplete(std::move(callback)));
    return *this;
}

Tween Tween::InsertCallback(float at, Action<> callback) const {
    const auto node = New<TweenNode>();
    return Insert(at, Tween(node).OnComplete(std::move(callback)));
}

Tween Tween::Play() const {
    if (TweenNode* node = AsRoot(Node_)) node->IsPaused = false;
    return *this;
}

Tween Tween::Pause() const {
    if (TweenNode* node = AsRoot(Node_)) node->IsPaused = true;
    return *this;
}

void Tween::Seek(float seconds) const {
    if (TweenNode* node = AsRoot(Node_)) node->Seek(seconds);
}

void Tween::Complete() const {
    TweenNode* node = AsRoot(Node_);
    // A tween without a finite duration has no end to seek to, so it is left as it is.
    if (node && std::isfinite(node->Duration())) node->Seek(node->Duration());
}

// Asked to complete a tween of endless duration, it falls back to a plain kill, so the tween still
// ends.
void Tween::Kill(bool complete) const {
    TweenNode* node = AsRoot(Node_);
    if (!node) return;
    // Completing ends a tween just as well.
    complete&& std::isfinite(node->Duration()) ? Complete() : node->Kill();
}

bool Tween::IsActive() const {
    return Node_ && Node_->IsAlive();
}

bool Tween::IsPlaying() const {
    // For a child the answer comes from the root; its own IsPaused is not looked at.
    return IsActive() && (Node_->Parent ? Tween(Node_->Parent).IsPlaying() : !Node_->IsPaused);
}

float Tween::Duration() const {
    return Node_ ? static_cast<float>(Node_->Duration()) : 0;
}

// An empty handle counts as finished, and a child waits for its outermost sequence. The task
// source is made on the first request and shared by later ones.
Task<> Tween::Finished() const {
    if (!Node_) return CompletedTask();
    if (Node_->Parent) return Tween(Node_->Parent).Finished();
    if (!Node_->Finished) Node_->Finished.emplace();
    return Node_->Finished->GetTask();
}

namespace Tweens {

Sequence NewSequence(Handle<Object> target) {
    const auto node = NewNode(target);
    node->IsSequence = true;
    return Tween(node);
}

Tween Animate(Handle<Object> target, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    const auto node = NewNode(target);
    // Written so that a negative length and NaN both become 0.
    node->Length = seconds > 0 ? seconds : 0;
    // The default until the caller sets another ease.
    node->Ease = EaseType::OutQuad;
    node->Apply = std::move(apply);
    node->Begin = std::move(begin);
    return Tween(node);
}

Tween Value(Handle<Object> target, float start, float end, float seconds, std::function<void(float)> apply) {
    return To(std::move(target), [start] { return start; }, std::move(apply), end, seconds);
}

void KillById(int id, bool complete) {
    for (const auto& node : TweenPlayer::Current().Active()) {
        // Kill acts on roots alone, so a match inside a sequence is left running.
        if (node->Id == id) Tween(node).Kill(complete);
    }
}

int ActiveCount() {
    return static_cast<int>(TweenPlayer::Current().Active().size());
}

}  // namespace Tweens
}  // namespace Velkor
