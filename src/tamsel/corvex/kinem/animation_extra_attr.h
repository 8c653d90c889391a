#pragma once

#include "tamsel/corvex/bag.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// What only code knows of a play: the ends of a flight, and the numbers of a count.
struct AnimationExtraAttr {
    REFLECTED(AnimationExtraAttr);

    NESTED_ENUM(moveToType, SceneObject = 0, Bag = 1, Pos = 2);

    // Positions are anchored, else local, else in the world.
    bool UseAnchorPos = false;
    bool UseLocalPos = false;

    moveToType MoveToType = moveToType::SceneObject;
    Vector3 ToPos{0};
    Handle<BagItem> FromBagItem;
    Handle<BagItem> ToBagItem;
    AnyObject FromTarget;
    AnyObject ToTarget;
    Action<> OnEachTargetReached;

    float FromValue = 0;
    float ToValue = 0;
    Action<int> UpdatedIntValue;
    Action<float> UpdatedFloatValue;

    // Each form forgets the ends that another gave.
    void SetFlight(Vector3 toPos, Action<> onReached);
    void SetFlight(const Handle<BagItem>& from, const Handle<BagItem>& to, Action<> onReached);
    void SetFlight(const AnyObject& from, const AnyObject& to, Action<> onReached);
    void SetCount(float from, float to, Action<float> update);
    void SetCount(int from, int to, Action<int> update);

    /// Throws ArgumentOutOfRangeError for an unknown MoveToType.
    bool HasFromTarget() const;

    // A target that is missing lies at the origin, unscaled and unturned.
    Vector3 GetFromTargetPosition() const { return GetPos(FromBagItem, FromTarget); }
    Vector3 GetFromTargetScale() const { return GetScale(FromBagItem, FromTarget); }
    Vector3 GetFromTargetRotation() const { return GetRotation(FromBagItem, FromTarget); }
    Vector3 GetToTargetPosition() const { return GetPos(ToBagItem, ToTarget); }
    Vector3 GetToTargetScale() const { return GetScale(ToBagItem, ToTarget); }
    Vector3 GetToTargetRotation() const { return GetRotation(ToBagItem, ToTarget); }

    /// In the space that the flight uses.
    Vector3 PositionOf(const Transform& transform) const;

private:
    const Transform* Resolve(const Handle<BagItem>& bagItem, const AnyObject& object) const;
    Vector3 GetPos(const Handle<BagItem>& bagItem, const AnyObject& object) const;
    Vector3 GetScale(const Handle<BagItem>& bagItem, const AnyObject& object) const;
    Vector3 GetRotation(const Handle<BagItem>& bagItem, const AnyObject& object) const;
    void ResetFlight(moveToType type, Action<> onReached);
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
