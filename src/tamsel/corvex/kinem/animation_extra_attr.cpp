/*
 * Stores the ends of a flight and the range of a count, and works out where those ends lie. The
 * SetFlight forms go through ResetFlight, which picks the mode and clears the ends before the new
 * ones are filled in. The getters in the header pass one end to GetPos, GetScale or GetRotation,
 * which look it up through Resolve. The lookup happens at each call, so a target that moves is
 * followed.
 */
#include "tamsel/corvex/kinem/animation_extra_attr.h"

#include <utility>

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex::Kinem {

FIELD_TABLE(AnimationExtraAttr, (), UseAnchorPos, UseLocalPos, MoveToType, ToPos, (FromBagItem, Optional),
            (ToBagItem, Optional), (FromTarget, Optional), (ToTarget, Optional), FromValue, ToValue);

void AnimationExtraAttr::ResetFlight(moveToType type, Action<> onReached) {
    MoveToType = type;
    ToPos = Vector3(0);
    FromBagItem = ToBagItem = nullptr;
    FromTarget = ToTarget = nullptr;
    OnEachTargetReached = std::move(onReached);
}

void AnimationExtraAttr::SetFlight(Vector3 toPos, Action<> onReached) {
    // The reset must come first, since it sets ToPos back to zero.
    ResetFlight(moveToType::Pos, std::move(onReached));
    ToPos = toPos;
}

void AnimationExtraAttr::SetFlight(const Handle<BagItem>& from, const Handle<BagItem>& to, Action<> onReached) {
    ResetFlight(moveToType::Bag, std::move(onReached));
    FromBagItem = from;
    ToBagItem = to;
}

void AnimationExtraAttr::SetFlight(const AnyObject& from, const AnyObject& to, Action<> onReached) {
    ResetFlight(moveToType::SceneObject, std::move(onReached));
    FromTarget = from;
    ToTarget = to;
}

void AnimationExtraAttr::SetCount(float from, float to, Action<float> update) {
    FromValue = from;
    ToValue = to;
    UpdatedFloatValue = std::move(update);
}

void AnimationExtraAttr::SetCount(int from, int to, Action<int> update) {
    // The range is shared with the float form. A float holds whole numbers exactly up to 16777216;
    // beyond that, neighbours can merge.
    FromValue = static_cast<float>(from);
    ToValue = static_cast<float>(to);
    UpdatedIntValue = std::move(update);
}

bool AnimationExtraAttr::HasFromTarget() const {
    switch (MoveToType) {
        case moveToType::SceneObject:
            return static_cast<bool>(FromTarget);
        case moveToType::Bag:
            return static_cast<bool>(FromBagItem);
        // A flight to a plain position has no start of its own: the getter for the start would
        // return ToPos as well, so ask here first.
        case moveToType::Pos:
            return false;
    }
    throw ArgumentOutOfRangeError("MoveToType");
}

// Gives null in Pos mode, for an unset end, without a Bag, and for an item that the Bag does not
// hold. The pointer is borrowed, and the getters use it at once.
const Transform* AnimationExtraAttr::Resolve(const Handle<BagItem>& bagItem, const AnyObject& object) const {
    if (MoveToType == moveToType::SceneObject) return object ? object->GetTransform() : nullptr;
    if (MoveToType != moveToType::Bag || !bagItem) return nullptr;
    const Handle<Bag> bag = Bag::Instance();
    return bag && bag->BagItemExists(bagItem) ? bag->First(bagItem)->GetTransform() : nullptr;
}

Vector3 AnimationExtraAttr::PositionOf(const Transform& transform) const {
    // The anchored position has two parts, so z becomes 0. This flag wins when both are set.
    if (UseAnchorPos) return {transform.AnchoredPosition(), 0};
    return UseLocalPos ? transform.LocalPosition() : transform.Position();
}

Vector3 AnimationExtraAttr::GetPos(const Handle<BagItem>& bagItem, const AnyObject& object) const {
    // ToPos is returned unconverted, so it must already be in the space that the two flags choose.
    if (MoveToType == moveToType::Pos) return ToPos;
    const Transform* target = Resolve(bagItem, object);
    return target ? PositionOf(*target) : Vector3(0);
}

Vector3 AnimationExtraAttr::GetScale(const Handle<BagItem>& bagItem, const AnyObject& object) const {
    const Transform* target = Resolve(bagItem, object);
    return target ? target->LocalScale() : Vector3(1);
}

Vector3 AnimationExtraAttr::GetRotation(const Handle<BagItem>& bagItem, const AnyObject& object) const {
    const Transform* target = Resolve(bagItem, object);
    // These are the world angles, while GetScale gives the local scale; the position flags affect
    // neither.
    return target ? target->EulerAngles() : Vector3(0);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
