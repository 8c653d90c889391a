#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "engine/scene/data_event.h"
#include "engine/tween/ease.h"

namespace Velkor {
class AudioClip;
class Canvas;
class ParticleSystem;
}  // namespace Velkor

namespace Velkor::Tamsel::Corvex {
class DsLayoutChanger;
}

namespace Velkor::Tamsel::Corvex::Kinem {

class KinemationBase;
class TriggerAnimator;

NAMED_ENUM(AnimationSetupType, Kinemation = 0, SpecialMoveFromBorder = 10, EngineAnimator = 20, EngineParticles = 21,
           CanvasOrder = 22, EngineEvent = 23, DsLayoutChanger = 24, KinemDynamicPosition = 30, KinemDynamicValue = 31);

NAMED_ENUM(MoveFromBorderDirections, FromUp = 0, FromLeft = 1, FromDown = 2, FromRight = 3, ToUp = 10, ToLeft = 11,
           ToDown = 12, ToRight = 13);

/// What hides the moment at which a change of layout swaps a sprite.
NAMED_ENUM(ImageChangeType, Default = 0, Scale = 1, Fade = 2);

/// What a step applies to all of its timelines.
struct KinemationAttrs {
    REFLECTED(KinemationAttrs);

    /// Divides delays and durations.
    float TimeScale = 1;
    /// Multiplies relative positions, angles and scales.
    float TransformScale = 1;
    bool IgnorePosition = false;
    bool IgnoreRotation = false;
    bool IgnoreScale = false;
    /// For authoring tools.
    bool ShowTransformScale = false;

    float Scaled(float seconds) const { return seconds * (1 / TimeScale); }
};

/// One step of a preset. Its type decides which of the fields count.
struct KinemationSetup {
    REFLECTED(KinemationSetup);

    /// The target name of the animator's own object.
    static constexpr std::string_view Self = "self";

    Kinem::AnimationSetupType AnimationSetupType = Kinem::AnimationSetupType::Kinemation;
    Kinem::KinemationAttrs KinemationAttrs;
    /// The name or path of the object below the animator that stands in for the main one.
    std::string TargetName;
    /// Seconds after the preset's start; without it the step follows those before it.
    std::optional<float> StartAt;
    /// Goes before StartAt.
    bool StartsWithPrevious = false;
    float StartDelay = 0;
    /// Heard as the step starts.
    Ref<AudioClip> Sound;
    /// Lets SpDuration say when the next step starts, whatever this one does.
    bool UseSpDuration = false;
    float SpDuration = 0;

    Ref<KinemationBase> Kinemation;
    /// Of each tween by itself; -1 never ends.
    int Loops = 1;
    // For authoring tools.
    int SelectedKinemationIndex = 0;
    std::string SelectedKinemationId;

    Kinem::MoveFromBorderDirections MoveFromBorderDirections = Kinem::MoveFromBorderDirections::FromUp;
    float BorderAnimOffset = 0;
    float BorderAnimDuration = 0;

    Handle<TriggerAnimator> Animator;
    std::string Trigger;

    Handle<Velkor::ParticleSystem> ParticleSystem;
    bool Play = true;

    Handle<Velkor::Canvas> Canvas;
    int SortingOrder = 0;
    bool OverrideSorting = false;

    DataEvent EngineEvent;

    /// Without one, that of the step's target.
    Handle<Corvex::DsLayoutChanger> DsLayoutChanger;
    int LayoutIndex = 0;
    /// Goes before the index.
    std::string LayoutName;
    /// Jumps to the present layout's values first.
    bool ForceSetInitialState = false;
    /// Also brings about what cannot be animated: objects appear at the start, and all else changes at the end.
    bool AppliesWholeLayout = false;
    Velkor::EaseType EaseType = Velkor::EaseType::Linear;
    /// From one object of the layout to the next.
    float Delay = 0;
    Kinem::ImageChangeType ImageChangeType = Kinem::ImageChangeType::Default;

    /// The animator's own object unless another is named; null when that is missing.
    Handle<GameObject> FindTarget(const SceneObject& animator) const;
    Handle<Corvex::DsLayoutChanger> FindLayoutChanger(const SceneObject& animator) const;
    /// The name of the layout to change to, if the changer has it.
    std::optional<std::string> FindLayout(const Corvex::DsLayoutChanger& changer) const;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
