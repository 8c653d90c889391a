#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/math/curve.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "tamsel/corvex/design_system/ds_components.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// The property that a timeline animates. The shifts displace an object from wherever its layout puts it, and
/// GroupFade is the absolute opacity of an object with all below it.
NAMED_ENUM(DataType, AnchoredPosition = 0, Rotation = 1, Scale = 3, Position = 4, Fade = 20, ImageColor = 23,
           TextColor = 24, SceneObject = 40, CanvasBlock = 41, Interactable = 42, SizeDelta = 50, SpriteSize = 51,
           AnchorMin = 55, AnchorMax = 56, AnchorMinX = 57, AnchorMinY = 58, AnchorMaxX = 59, AnchorMaxY = 60,
           AnchoredPositionX = 61, AnchoredPositionY = 62, AnchorOffsetMax = 63, AnchorOffsetMin = 64, AnchorPivot = 65,
           MaterialPropertyColor = 80, MaterialPropertyFloat = 81, LayoutElementIgnoreLayout = 90,
           LayoutElementMinSize = 91, LayoutElementPreferredSize = 92, LayoutElementFlexibleSize = 93,
           LayoutElementLayoutPriority = 94, DsImageColor = 100, DsImageSolidColor = 101, DsSpriteColor = 102,
           DsTextColor = 103, DsImageSolidPreset = 110, DsTextPreset = 111, ShiftX = 200, ShiftY = 201,
           GroupFade = 202);

bool IsPosition(DataType type);

/// Which of an animator's objects is meant.
NAMED_ENUM(ObjectType, Main = 0, FirstChild = 10, CustomName = 20);

/// What an animation does to one object.
struct ObjectAnimationData {
    REFLECTED(ObjectAnimationData);

    /// A timeline reads only the field that suits its type.
    struct Value {
        REFLECTED(Value);

        bool ValueBool = false;
        float ValueFloat = 0;
        Vector3 ValueVector3{0};
        Vector2 ValueVector2{0};
        Color ValueColor = Color::Clear;
        DsColorComponent FillColor{};
        DsColorComponent OutlineColor{};
        DsSolidComponent DsSolidPreset{};
        DsTextComponent DsTextPreset{};
    };

    /// One tween. Segments do not chain: each starts at its own delay.
    struct TimelineSegment {
        REFLECTED(TimelineSegment);

        ObjectAnimationData::Value Value{};
        float Delay = 0;
        float Duration = 0;
        Velkor::EaseType EaseType = Velkor::EaseType::Linear;
        /// For the custom ease.
        Velkor::AnimationCurve AnimationCurve{};
        /// Its timeline's, which the converter copies here for the material's operations.
        std::string MaterialPropertyName{};
    };

    /// One property.
    struct TimelineData {
        REFLECTED(TimelineData);

        Kinem::DataType DataType = Kinem::DataType::AnchoredPosition;
        bool HasStartingValue = false;
        /// Otherwise positions and angles are offsets from the rest state, and scales and opacities are factors of it.
        bool Absolute = false;
        std::string MaterialPropertyName{};
        Value StartingValue{};
        std::vector<TimelineSegment> TimelineSegmentList{};
    };

    Kinem::ObjectType ObjectType = Kinem::ObjectType::Main;
    std::string ObjectName{};
    /// Goes before the type and the name.
    Handle<GameObject> Obj{};
    std::vector<TimelineData> TimelineDataList{};

    void SetPresetFadeIn();
    void SetPresetFadeOut();
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
