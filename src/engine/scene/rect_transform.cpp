#include "engine/scene/rect_transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

Vector3 Wrapped(Vector3 degrees) {
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Matrix4 Compose(Vector3 position, Vector3 degrees, Vector3 scale) {
    Matrix4 matrix = glm::translate(Matrix4(1), position);
    if (degrees.y != 0) matrix = glm::rotate(matrix, degrees.y * DegreesToRadians, Vector3(0, 1, 0));
    if (degrees.x != 0) matrix = glm::rotate(matrix, degrees.x * DegreesToRadians, Vector3(1, 0, 0));
    if (degrees.z != 0) matrix = glm::rotate(matrix, degrees.z * DegreesToRadians, Vector3(0, 0, 1));
    return glm::scale(matrix, scale);
}

}  // namespace

template <class T>
void RectTransform::Change(T State::* part, T value) {
    State state = State_;
    state.*part = value;
    SetState(state);
}

void RectTransform::SetState(const State& state) {
    if (state == State_) return;
    const bool pivotMoved = state.Pivot != State_.Pivot;
    // The sizes follow from the anchors and the size deltas alone: a move, a turn or a scale leaves every one below as
    // it was.
    const bool mayResize = state.AnchorMin != State_.AnchorMin || state.AnchorMax != State_.AnchorMax ||
                           state.SizeDelta != State_.SizeDelta;
    State_ = state;
    Refresh(pivotMoved, mayResize);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - State_.SizeDelta * State_.Pivot;
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + State_.SizeDelta * (1.f - State_.Pivot);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Change(&State::AnchorMin, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Change(&State::AnchorMax, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    State state = State_;
    state.AnchorMin = min;
    state.AnchorMax = max;
    SetState(state);
}

void RectTransform::SetPivot(Vector2 pivot) {
    Change(&State::Pivot, pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    SetAnchoredPosition3D({position, State_.Position.z});
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    Change(&State::Position, position);
}

void RectTransform::SetAnchoredX(float x) {
    SetAnchoredPosition({x, State_.Position.y});
}

void RectTransform::SetAnchoredY(float y) {
    SetAnchoredPosition({State_.Position.x, y});
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Change(&State::SizeDelta, sizeDelta);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    SetOffsets(offset, OffsetMax());
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    State state = State_;
    state.SizeDelta = max - min;
    state.Position = {min + state.SizeDelta * state.Pivot, state.Position.z};
    SetState(state);
}

void RectTransform::FillParent() {
    State state = State_;
    state.AnchorMin = state.SizeDelta = Vector2(0);
    state.AnchorMax = Vector2(1);
    state.Position = Vector3(0);
    SetState(state);
}

Rect RectTransform::LocalRect() const {
    return {-Size_.x * State_.Pivot.x, -Size_.y * State_.Pivot.y, Size_.x, Size_.y};
}

Vector2 RectTransform::AnchorSpan() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->Size_ * (State_.AnchorMax - State_.AnchorMin) : Vector2(0);
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetSize(int axis, float size) {
    Vector2 sizeDelta = State_.SizeDelta;
    sizeDelta[axis] = size - AnchorSpan()[axis];
    SetSizeDelta(sizeDelta);
}

RectTransform* RectTransform::ParentTransform() const {
    const GameObject* parent = GetObject()->Parent_;
    return parent ? parent->Transform_.Get() : nullptr;
}

Vector2 RectTransform::AnchorOrigin() const {
    const RectTransform* parent = ParentTransform();
    if (!parent) return Vector2(0);
    const Vector2 anchor = State_.AnchorMin + (State_.AnchorMax - State_.AnchorMin) * State_.Pivot;
    return parent->Size_ * (anchor - parent->State_.Pivot);
}

Vector3 RectTransform::LocalPosition() const {
    return State_.Position + Vector3(AnchorOrigin(), 0);
}

void RectTransform::SetLocalPosition(Vector3 position) {
    SetAnchoredPosition3D(position - Vector3(AnchorOrigin(), 0));
}

void RectTransform::SetLocalScale(Vector3 scale) {
    Change(&State::Scale, scale);
}

Vector3 RectTransform::LocalEulerAngles() const {
    return Wrapped(State_.Angles);
}

void RectTransform::SetLocalEulerAngles(Vector3 degrees) {
    Change(&State::Angles, degrees);
}

void RectTransform::SetAngle(float degrees) {
    SetLocalEulerAngles({State_.Angles.x, State_.Angles.y, degrees});
}

Vector3 RectTransform::Position() const {
    return Vector3(LocalToWorld()[3]);
}

void RectTransform::SetPosition(Vector3 position) {
    const RectTransform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Vector3 RectTransform::EulerAngles() const {
    const RectTransform* parent = ParentTransform();
    return Wrapped(parent ? parent->EulerAngles() + State_.Angles : State_.Angles);
}

void RectTransform::SetEulerAngles(Vector3 degrees) {
    const RectTransform* parent = ParentTransform();
    SetLocalEulerAngles(parent ? degrees - parent->EulerAngles() : degrees);
}

Vector3 RectTransform::WorldScale() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->WorldScale() * State_.Scale : State_.Scale;
}

const Matrix4& RectTransform::LocalToWorld() const {
    if (!WorldIsStale_) return World_;
    World_ = Compose(LocalPosition(), State_.Angles, State_.Scale);
    if (const RectTransform* parent = ParentTransform()) World_ = parent->LocalToWorld() * World_;
    WorldIsStale_ = false;
    return World_;
}

Vector3 RectTransform::TransformPoint(Vector3 local) const {
    return Vector3(LocalToWorld() * Vector4(local, 1));
}

Vector3 RectTransform::InverseTransformPoint(Vector3 world) const {
    Matrix4 matrix = LocalToWorld();
    // A flat object is often scaled by (s, s, 0), which must not make its plane unreachable.
    if (Vector3(matrix[2]) == Vector3(0)) matrix[2] = {0, 0, 1, 0};
    if (glm::determinant(matrix) == 0) return Vector3(0);
    return Vector3(glm::inverse(matrix) * Vector4(world, 1));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    return {TransformPoint({rect.X, rect.Y, 0}), TransformPoint({rect.X, rect.YMax(), 0}),
            TransformPoint({rect.XMax(), rect.YMax(), 0}), TransformPoint({rect.XMax(), rect.Y, 0})};
}

Rect RectTransform::WorldBounds() const {
    const auto corners = WorldCorners();
    const Vector3 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vector3 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return Rect::FromMinMax(Vector2(min), Vector2(max));
}

void RectTransform::Refresh(bool pivotMoved, bool mayResize) {
    InvalidateWorld();
    GetObject()->NoteChange();
    // An idle animation under a clear overlay would otherwise have every frame drawn again, with nothing to show.
    if (!Stage::IsChangeMarked() && IsActiveInHierarchy() && CanShow()) Stage::MarkChanged();
    if (!mayResize && !pivotMoved) return;
    // The whole subtree has its new sizes before any hook looks at it.
    std::vector<Ref<GameObject>> resized;
    if (mayResize) Resize(resized);
    if (pivotMoved && resized.empty()) resized.emplace_back(GetObject());
    for (const auto& object : resized) {
        object->Notify(&Component::OnRectResized);
        if (object->Parent_) object->Parent_->Notify(&Component::OnChildResized);
    }
}

namespace {

/// Whether a component on the object or below it shows what lies below it whatever lies above.
bool RevealsBelow(const GameObject& object) {
    for (const Ref<Component>& component : object.Components()) {
        if (component->Conceals() == Component::Concealment::Reveals) return true;
    }
    return std::ranges::any_of(object.ChildObjects(),
                               [](const Ref<GameObject>& child) { return RevealsBelow(*child); });
}

}  // namespace

bool RectTransform::CanShow() const {
    for (const GameObject* object = GetObject(); object; object = object->ParentObject()) {
        bool reveals = false;
        for (const Ref<Component>& component : object->Components()) {
            const Component::Concealment concealment = component->Conceals();
            // What moves may hold something that is seen all the same.
            if (concealment == Component::Concealment::Conceals) return RevealsBelow(*GetObject());
            reveals |= concealment == Component::Concealment::Reveals;
        }
        if (reveals) return true;
    }
    return true;
}

void RectTransform::InvalidateWorld() {
    if (std::exchange(WorldIsStale_, true)) return;  // Then so is everything below.
    InvalidateWorldBelow(*GetObject());
}

void RectTransform::InvalidateWorldBelow(const GameObject& object) {
    // A scrolled list invalidates every object on it in every frame in which it moves: the walk goes from object to
    // object, which are alive while their parent holds them, rather than through each transform's handle of its own.
    for (const Ref<GameObject>& child : object.Children_) {
        if (!std::exchange(child->Transform_->WorldIsStale_, true)) InvalidateWorldBelow(*child);
    }
}

void RectTransform::Resize(std::vector<Ref<GameObject>>& resized) {
    const Vector2 size = AnchorSpan() + State_.SizeDelta;
    if (size == Size_) return;
    Size_ = size;
    GameObject* object = GetObject();
    if (object->ActiveInHierarchy_) resized.emplace_back(object);
    for (const auto& child : object->Children_) child->Transform_->Resize(resized);
}

}  // namespace Velkor
