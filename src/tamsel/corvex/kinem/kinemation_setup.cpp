#include "tamsel/corvex/kinem/kinemation_setup.h"

#include "base/field_table.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"
#include "tamsel/corvex/kinem/kinemation.h"
#include "tamsel/corvex/kinem/trigger_animator.h"

namespace Velkor::Tamsel::Corvex::Kinem {

FIELD_TABLE(KinemationAttrs, (), TimeScale, TransformScale, IgnorePosition, IgnoreRotation, IgnoreScale,
            ShowTransformScale);
FIELD_TABLE(KinemationSetup, (), AnimationSetupType, KinemationAttrs, TargetName, StartAt, StartsWithPrevious,
            StartDelay, Sound, UseSpDuration, SpDuration, Kinemation, Loops, SelectedKinemationIndex,
            SelectedKinemationId, MoveFromBorderDirections, BorderAnimOffset, BorderAnimDuration, (Animator, Optional),
            Trigger, (ParticleSystem, Optional), Play, (Canvas, Optional), SortingOrder, OverrideSorting, EngineEvent,
            LayoutIndex, LayoutName, ForceSetInitialState, EaseType, Delay, ImageChangeType);

Handle<GameObject> KinemationSetup::FindTarget(const SceneObject& animator) const {
    return TargetName.empty() || TargetName == Self ? animator.GetObject() : animator.FindChild(TargetName);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
